# Sourced by scripts/package: the Debian stages. The source package
# (dpkg-source over the upstream tarball, lintian), built three times from
# it in a clean Debian 12 build chroot (with its tests in a German locale,
# in another folder without them, as a binNMU), the first two compared,
# and cross-built for arm64 in another, its tests under qemu-user; its
# autopkgtest, lintian, hardening-check, the desktop data's validators,
# uscan on debian/watch, and the entry of an install under other prefixes;
# with the package installed on this machine, its program started and its
# files found where desktops look, then its removal. Uses what
# scripts/package defines (check, scratch, version, jobs) and
# scripts/lib/upstream-tarball.sh. scripts/release uses its two builders,
# debian_source_package and debian_chroot_build.

dsc=
debian_version=  # the package's, from debian/changelog: the project's and a Debian revision
debs=()  # the first build's packages; the second's are in $scratch/out/second
program_deb=
server_pid=  # the web server uscan asks

# debian_source_package <tarball> <debian folder> <folder>: the source
# package of the upstream tarball with that debian/, in format 3.0 (quilt),
# made by dpkg-source in <folder> with the tarball as its orig.tar.xz.
# Prints the path of its .dsc.
debian_source_package() {
  local tarball=$1 debian=$2 folder=$3 package_version upstream
  package_version=$(dpkg-parsechangelog -l "$debian/changelog" -SVersion)
  upstream=${package_version%-*}
  mkdir -p "$folder"
  cp "$tarball" "$folder/quorvane_$upstream.orig.tar.xz"
  tar -xf "$tarball" -C "$folder"
  cp -R "$debian" "$folder/quorvane-$upstream/debian"
  (cd "$folder" && dpkg-source --build "quorvane-$upstream" >/dev/null)
  rm -rf "${folder:?}/quorvane-$upstream"
  echo "$folder/quorvane_$package_version.dsc"
}

# debian_chroot_build <log> <out> <dsc> <build>...: in a clean Debian 12
# build chroot, removed when done, the Build-Depends installed by apt from
# the source package, then each build, one after the other, unpacked from
# the source package into a folder of its own, its packages put in
# <out>/<name>. A build is "<name> <folder> <binNMU> <environment>": with
# binNMU "+b1" it is built as Debian's build daemons rebuild a package
# unchanged, under a top changelog entry such as dch --bin-nmu writes ("-"
# for none); the environment is shell assignments, such as
# DEB_BUILD_OPTIONS=nocheck. With --host-arch <arch> first, each build is
# a cross build for that architecture (dpkg-buildpackage -a <arch>
# -Pcross), with the Build-Depends that are the target's installed for it,
# beside the build machine's tools and its cross compiler. Shows the end of
# the log when it fails.
debian_chroot_build() {
  local host_arch=
  if [ "$1" = --host-arch ]; then
    host_arch=$2
    shift 2
  fi
  local log=$1 out=$2 dsc=$3 build name folder nmu environment file
  shift 3
  ensure_packages mmdebstrap
  local chroot_options=() build_dep_options='' buildpackage_options=''
  if [ -n "$host_arch" ]; then
    chroot_options=(--architectures="$(dpkg --print-architecture),$host_arch" --include="crossbuild-essential-$host_arch")
    build_dep_options="--host-architecture $host_arch -P cross"
    buildpackage_options="-a $host_arch -Pcross"
  fi
  local sources=("$dsc")
  for file in $(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$dsc"); do sources+=("$(dirname "$dsc")/$file"); done
  local unpack_and_build
  unpack_and_build='
    set -e
    mkdir -p "$1"
    dpkg-source --extract /build/'"$(basename "$dsc")"' "$1/quorvane" >/dev/null
    cd "$1/quorvane"
    if [ "$3" != - ]; then
      version=$(dpkg-parsechangelog -SVersion)$3
      { printf "quorvane (%s) unstable; urgency=medium, binary-only=yes\n\n" "$version"
        printf "  * Binary-only non-maintainer upload for %s; no source changes.\n" "$(dpkg --print-architecture)"
        printf "  * Rebuild.\n\n -- Debian build daemon <buildd@debian.org>  %s\n\n" "$(date -uR)"
        cat debian/changelog; } >debian/changelog.nmu
      mv debian/changelog.nmu debian/changelog
    fi
    dpkg-buildpackage --no-sign -b '"$buildpackage_options"'
    mkdir -p "/build/out/$2"
    mv ../*.deb ../*.buildinfo ../*.changes "/build/out/$2/"'
  # shellcheck disable=SC2016  # $1 is mmdebstrap's, the chroot's folder
  local hooks=(--customize-hook='mkdir "$1/build"'
    --customize-hook="copy-in ${sources[*]} /build"
    --customize-hook='chroot "$1" apt-get build-dep -y -q '"$build_dep_options"' /build/'"$(basename "$dsc")")
  for build in "$@"; do
    read -r name folder nmu environment <<<"$build"
    hooks+=(--customize-hook='chroot "$1" env '"$environment"' sh -c '"'$unpack_and_build'"' build '"$folder $name $nmu")
  done
  hooks+=(--customize-hook="sync-out /build/out $out")
  mkdir -p "$out"
  if ! as_root mmdebstrap --variant=buildd "${chroot_options[@]}" "${hooks[@]}" bookworm /dev/null >"$log" 2>&1; then
    tail -n 80 "$log" >&2
    echo "error: the build in a clean chroot failed (the end of its log, $log, above)" >&2
    return 1
  fi
}

# Whether debian/copyright gives LICENSE's copyright line and its terms as
# the machine-readable format writes them: indented, "." for a blank line.
copyright_gives_licence() {
  local holder terms
  holder=$(sed -n 's/^Copyright (c) //p' LICENSE)
  terms=$(sed -n '/^Permission/,$p' LICENSE | sed 's/^$/./; s/^/ /')
  [ -n "$holder" ] && grep -qxF "Copyright: $holder" debian/copyright && [[ $(<debian/copyright) == *"$terms"* ]]
}

debian_source() {
  ensure_packages dpkg-dev lintian xz-utils
  debian_version=$(dpkg-parsechangelog -SVersion)
  check "debian/changelog's $debian_version is the project's $version and a Debian revision" \
    equal "${debian_version%-*}" "$version"
  check "debian/copyright gives LICENSE's copyright line and terms" copyright_gives_licence
  # The files Git knows or would take, as they are in the work tree: what
  # a commit of it would hold, as its upstream tarball and its debian/.
  local tree=$scratch/upstream/quorvane-$version file
  mkdir -p "$tree"
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    [ -e "$file" ] && printf '%s\0' "$file"
  done | tar --null -T - -cf - | tar -xf - -C "$tree"
  upstream_tarball "$tree" "$scratch/quorvane-$version.tar.xz"
  dsc=$(debian_source_package "$scratch/quorvane-$version.tar.xz" "$tree/debian" "$scratch/source")
  check "dpkg-source made the source package $(basename "$dsc")" test -f "$dsc"
  check "its format is 3.0 (quilt)" equal "$(sed -n 's/^Format: //p' "$dsc")" "3.0 (quilt)"
  check "its orig.tar.xz is the upstream tarball" \
    cmp -s "$scratch/quorvane-$version.tar.xz" "$scratch/source/quorvane_$version.orig.tar.xz"
  check "the upstream tarball holds no debian/" \
    test -z "$(tar -tf "$scratch/quorvane-$version.tar.xz" | grep "^quorvane-$version/debian/")"
  check "lintian on the source package: no error, no warning" \
    env TMPDIR="$scratch" lintian --pedantic --display-info --fail-on error,warning "$dsc"
}

# deb_has <package> <path>: whether a binary package holds that path.
deb_has() { dpkg-deb --contents "$1" | awk '{ print $6 }' | grep -qxF -- "$2"; }

# each_flag_once <compiler calls> <whose> <flag>...: a check for each flag,
# that every call has it once.
each_flag_once() {
  local compiles=$1 whose=$2 flag
  shift 2
  for flag in "$@"; do
    check "every${whose} compiler call has $flag, once" awk -v flag="$flag" \
      '{ n = 0; for (i = 1; i <= NF; i++) if ($i == flag) n++; if (n != 1) bad++ } END { exit NR == 0 || bad > 0 }' <<<"$compiles"
  done
}

# Three builds from the source package in one clean chroot: with its tests
# in a German locale (a comma for the decimal point); in a second folder at
# another depth, without its tests, whose packages must be the first's byte
# for byte; and as a binNMU, which only needs to build.
debian_build() {
  local options="parallel=$jobs"
  debian_chroot_build "$scratch/debian-build.log" "$scratch/out" "$dsc" \
    "first /build/first - DEB_BUILD_OPTIONS=$options LC_ALL=de_DE.UTF-8" \
    "second /build/second/folder - DEB_BUILD_OPTIONS=\"nocheck $options\"" \
    "binnmu /build/binnmu +b1 DEB_BUILD_OPTIONS=\"nocheck $options\""
  grep -E '^[0-9]+% tests passed' "$scratch/debian-build.log" | sed 's/^/         /'
  check "the tests ran in de_DE.UTF-8 and all passed" grep -qE '^100% tests passed, 0 tests failed' "$scratch/debian-build.log"
  # The compiler's command lines, which the build log shows (dh builds
  # verbosely): each has every flag of the hardening once, and each build
  # maps its own folder away.
  local compiles flag
  compiles=$(grep -E '/usr/bin/c\+\+ .* -c /build/' "$scratch/debian-build.log") || true
  each_flag_once "$compiles" "" -fstack-protector-strong -D_FORTIFY_SOURCE=2 -fstack-clash-protection -fcf-protection
  for flag in /build/first/quorvane /build/second/folder/quorvane /build/binnmu/quorvane; do
    check "the build in $flag maps it to ." grep -qF -- " -ffile-prefix-map=$flag=. " <<<"$compiles"
  done
  debs=("$scratch/out/first"/*.deb)
  program_deb=$scratch/out/first/quorvane_${debian_version}_amd64.deb
  check "the first build made quorvane and quorvane-dbgsym $debian_version" \
    test "${#debs[@]}" -eq 2 -a -f "$program_deb" -a -f "$scratch/out/first/quorvane-dbgsym_${debian_version}_amd64.deb"
  local nmu_deb=$scratch/out/binnmu/quorvane_${debian_version}+b1_amd64.deb
  check "the binNMU made quorvane $debian_version+b1" test -f "$nmu_deb"
  if [ -f "$nmu_deb" ]; then
    check "the binNMU's package names its source quorvane ($debian_version)" \
      equal "$(dpkg-deb -f "$nmu_deb" Source)" "quorvane ($debian_version)"
    check "the binNMU's package has its own changelog entry" \
      deb_has "$nmu_deb" ./usr/share/doc/quorvane/changelog.Debian.amd64.gz
  fi
  dpkg-deb --info "$program_deb" control | sed 's/^/         /'
  dpkg-deb --extract "$program_deb" "$scratch/root"
  local entries=("$scratch/root/usr/share/applications"/*.desktop)
  application_id=$(basename "${entries[0]}" .desktop)
  echo "Application id: $application_id"
}

# The cross build for arm64, in a clean chroot of its own, its tests run
# under qemu-user there: one build, to keep CI short (scripts/release
# builds it twice and compares).
debian_build_arm64() {
  debian_chroot_build --host-arch arm64 "$scratch/debian-arm64.log" "$scratch/out" "$dsc" \
    "arm64 /build/arm64 - DEB_BUILD_OPTIONS=parallel=$jobs LC_ALL=de_DE.UTF-8"
  grep -E '^[0-9]+% tests passed' "$scratch/debian-arm64.log" | sed 's/^/         /'
  check "the arm64 tests ran under qemu-aarch64 and all passed" \
    grep -qE '^100% tests passed, 0 tests failed' "$scratch/debian-arm64.log"
  check "ctest ran them through qemu-aarch64" grep -qE '^[0-9]+: Test command: /usr/bin/qemu-aarch64 ' "$scratch/debian-arm64.log"
  # The cross compiler's calls have the hardening (there is no control-flow
  # protection on arm64 in Debian 12), and the icon-pixels helper was built
  # by the build machine's own.
  local compiles
  compiles=$(grep -E '/usr/bin/aarch64-linux-gnu-g\+\+ .* -c /build/' "$scratch/debian-arm64.log") || true
  each_flag_once "$compiles" " arm64" -fstack-protector-strong -D_FORTIFY_SOURCE=2 -fstack-clash-protection
  check "the icon-pixels helper was compiled for the build machine" \
    grep -qE '^/usr/bin/c\+\+ .* -c /build/arm64/quorvane/cmake/IconPixels\.cpp$' "$scratch/debian-arm64.log"
  local deb=$scratch/out/arm64/quorvane_${debian_version}_arm64.deb
  check "the cross build made quorvane and quorvane-dbgsym $debian_version for arm64" \
    test -f "$deb" -a -f "$scratch/out/arm64/quorvane-dbgsym_${debian_version}_arm64.deb"
  [ -f "$deb" ] || return 0
  check "its architecture is arm64" equal "$(dpkg-deb -f "$deb" Architecture)" arm64
  dpkg-deb --extract "$deb" "$scratch/root-arm64"
  # e_machine, bytes 18 and 19 of the ELF header: 183 is AArch64.
  check "its /usr/bin/quorvane is an AArch64 program" \
    equal "$(od -An -j18 -N2 -tu2 "$scratch/root-arm64/usr/bin/quorvane" | tr -d ' ')" 183
}

# The arm64 package started in an arm64 chroot, under qemu-aarch64, on an
# X server of its own. mmdebstrap lays out the chroot with what the
# package depends on, Qt's X platform (qt6-qpa-plugins, which Qt's library
# recommends) and the fonts the package recommends, as apt would install
# them but with no package's scripts run, and the build machine's static
# qemu-aarch64 beside them: without the kernel's binfmt_misc, a foreign
# chroot runs through qemu named on the command line. The program's window
# opens there and carries the icon whose pixels the build machine's helper
# took.
debian_start_arm64() {
  ensure_packages mmdebstrap xvfb xdotool x11-utils
  local deb=$scratch/out/arm64/quorvane_${debian_version}_arm64.deb system=$scratch/arm64-system depends
  depends=$(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/|[^,]*//g; s/ //g')
  if ! as_root mmdebstrap --variant=extract --architectures=arm64,amd64 --skip=check/qemu \
    --include="$depends,qt6-qpa-plugins,fonts-liberation2,qemu-user-static:amd64" bookworm "$system" \
    >"$scratch/arm64-system.log" 2>&1; then
    tail -n 20 "$scratch/arm64-system.log" | sed 's/^/         /'
    check "mmdebstrap lays out an arm64 chroot for the package" false
    return 0
  fi
  as_root dpkg-deb --extract "$deb" "$system"
  check "the arm64 chroot has the package's /usr/bin/quorvane" test -x "$system/usr/bin/quorvane"
  start_x_server "$scratch" || exit 1
  xvfb_pid=$x_server_pid
  as_root mkdir -p "$system/run"
  as_root mkdir -m 700 "$system/run/user-runtime"
  # The X server's abstract socket reaches into the chroot.
  as_root env DISPLAY="$x_display" XDG_RUNTIME_DIR=/run/user-runtime \
    chroot "$system" /usr/bin/qemu-aarch64-static /usr/bin/quorvane >"$scratch/arm64-program.log" 2>&1 &
  program_pid=$!
  local window icons
  window=$(DISPLAY=$x_display bounded 60 "the search for the window" xdotool search --sync --onlyvisible --name '^Quorvane$' |
    head -n 1) || true
  check "the arm64 quorvane opens its window in the chroot, under qemu-aarch64" test -n "$window"
  if [ -n "$window" ]; then
    icons=$(DISPLAY=$x_display xprop -len 1048576 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    echo "         _NET_WM_ICON: $icons"
    check "its window carries the program's icon up to 256 x 256" grep -q "Icon (256 x 256)" <<<"$icons"
  fi
  stop_process "$program_pid"
  program_pid=
  check "the program wrote nothing to its output" test ! -s "$scratch/arm64-program.log"
  [ ! -s "$scratch/arm64-program.log" ] || sed 's/^/         /' "$scratch/arm64-program.log"
  stop_process "$xvfb_pid"
  xvfb_pid=
  as_root rm -rf "$system"
}

debian_compare() {
  local deb
  for deb in "${debs[@]}"; do
    check "$(basename "$deb") is the same in both builds" same_bytes "$deb" "$scratch/out/second/$(basename "$deb")"
  done
}

# In a second clean chroot, with nothing installed but what the tests need:
# autopkgtest installs the package and the tests' Depends, and runs them on
# the installed program.
debian_autopkgtest() {
  # shellcheck disable=SC2016  # $1 is mmdebstrap's, the chroot's folder
  if as_root mmdebstrap --variant=apt --include=autopkgtest \
    --customize-hook='mkdir "$1/build"' \
    --customize-hook="copy-in ${debs[*]} $scratch/source /build" \
    --customize-hook='chroot "$1" autopkgtest /build/quorvane_'"$debian_version"'_amd64.deb /build/source/'"$(basename "$dsc")"' -- null' \
    bookworm /dev/null >"$scratch/autopkgtest.log" 2>&1; then
    sed -n '/@@@ summary$/,$p' "$scratch/autopkgtest.log" | grep -E '^[^ ]+ +(PASS|FAIL|SKIP|FLAKY)' |
      sed 's/^/         /'
    check "autopkgtest: every test passed" true
  else
    grep -v '^I: ' "$scratch/autopkgtest.log" | tail -n 60 | sed 's/^/         /'
    check "autopkgtest: every test passed" false
  fi
}

debian_lint() {
  ensure_packages lintian
  local build
  for build in first binnmu arm64; do
    check "lintian on the $build build's binary packages: no error, no warning" \
      env TMPDIR="$scratch" lintian --pedantic --display-info --fail-on error,warning "$scratch/out/$build"/*.changes
  done
}

# Debian 12's own start files (crt1.o and the others) carry no mark of the
# control-flow protection, so no program linked there has it, Debian's own
# included (/usr/bin/ls): that one check is left out.
debian_hardening() {
  ensure_packages devscripts
  check "hardening-check on /usr/bin/quorvane" \
    hardening-check --nocfprotection "$scratch/root/usr/bin/quorvane"
}

debian_validate() {
  ensure_packages desktop-file-utils appstream appstream-compose appstream-util
  local root=$scratch/root share=$scratch/root/usr/share
  local entry=$share/applications/$application_id.desktop
  local metainfo=$share/metainfo/$application_id.metainfo.xml
  check "desktop-file-validate $application_id.desktop" desktop-file-validate "$entry"
  check "appstreamcli validate $application_id.metainfo.xml" appstreamcli validate --no-net --pedantic "$metainfo"
  check "appstreamcli validate-tree of the package" appstreamcli validate-tree --no-net "$root"
  check "appstream-util validate $application_id.metainfo.xml" appstream-util validate --nonet "$metainfo"
  # Each document once: Debian's tools install them, the upstream build none.
  check "the documents are the copyright and the two changelogs, once each" \
    equal "$(cd "$share/doc/quorvane" && echo *)" "changelog.Debian.gz changelog.gz copyright"

  # The one id, wherever desktops and software centres look for it.
  check "the entry's icon is the id" equal "$(desktop_value "$entry" Icon)" "$application_id"
  check "the entry's window class is the id" equal "$(desktop_value "$entry" StartupWMClass)" "$application_id"
  check "the entry starts the program the package installs, /usr/bin/quorvane" \
    equal "$(desktop_value "$entry" Exec)" /usr/bin/quorvane
  check "the package has /usr/bin/quorvane" test -x "$root/usr/bin/quorvane"
  check "the metainfo's id is the id" grep -qF "<id>$application_id</id>" "$metainfo"
  check "the metainfo launches the entry" \
    grep -qF "<launchable type=\"desktop-id\">$application_id.desktop</launchable>" "$metainfo"
  check "the metainfo's screenshot has the size of docs/screenshot.png" \
    grep -qF "width=\"$(png_size docs/screenshot.png | sed 's/x/" height="/')\"" "$metainfo"
  check "the scalable icon is an SVG" grep -q "<svg" "$share/icons/hicolor/scalable/apps/$application_id.svg"
  local size
  for size in "${icon_sizes[@]}"; do
    check "the ${size}x$size icon is ${size}x$size pixels" \
      equal "$(png_size "$share/icons/hicolor/${size}x$size/apps/$application_id.png")" "${size}x$size"
  done

  # What a software centre would list: the catalog composed from the package
  # holds the component with its icon found and the entry's categories.
  local catalog=$scratch/catalog
  check "appstreamcli compose of the package" \
    appstreamcli compose --no-net --origin=quorvane --result-root="$catalog" "$root"
  zcat "$catalog/usr/share/swcatalog/xml/quorvane.xml.gz" >"$scratch/catalog.xml" 2>/dev/null || true
  check "the catalog lists $application_id" grep -qF "<id>$application_id</id>" "$scratch/catalog.xml"
  check "the catalog has the icon" grep -qF "<icon type=\"cached\" width=\"64\" height=\"64\">" "$scratch/catalog.xml"
  check "the catalog has the entry's categories" grep -qF "<category>Utility</category>" "$scratch/catalog.xml"
}

# uscan, with debian/watch pointed at a copy of the release folder served
# on 127.0.0.1: of the files there, Debian's own included, it takes the
# upstream tarball alone for the newest upstream version, and a later
# upstream tarball put beside it for a newer one.
debian_watch() {
  ensure_packages devscripts python3
  local folder=$scratch/release-folder report
  mkdir -p "$folder"
  cp "$scratch/quorvane-$version.tar.xz" "$scratch/source"/quorvane_* "$scratch/out/first"/*.deb "$folder/"
  cp "$scratch/out/arm64"/*.deb "$folder/" 2>/dev/null || true
  python3 -u -m http.server --bind 127.0.0.1 --directory "$folder" 0 >"$scratch/http.log" 2>&1 &
  server_pid=$!
  wait_for 30 "the web server to name its port" grep -q ' port [0-9]' "$scratch/http.log" || true
  local port
  port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$scratch/http.log")
  sed "s|https://quorvane.org/releases/|http://127.0.0.1:$port/|" debian/watch >"$scratch/watch"
  check "debian/watch, pointed at the copy on 127.0.0.1:$port" grep -qF "http://127.0.0.1:$port/ " "$scratch/watch"
  uscan_report() {
    bounded 60 "uscan" uscan --report --verbose --watchfile "$scratch/watch" --package quorvane \
      --upstream-version "$version" 2>&1 || true
  }
  report=$(uscan_report)
  grep -E 'Newest version|up to date|Newer' <<<"$report" | sed 's/^/         /'
  check "uscan: the newest upstream version there is $version, and the package is up to date" \
    grep -qE "Newest version of quorvane on remote site is $version, local version is $version" <<<"$report"
  check "uscan: no newer package" test -z "$(grep -F 'Newer package available' <<<"$report")"
  cp "$scratch/quorvane-$version.tar.xz" "$folder/quorvane-$version.1.tar.xz"
  report=$(uscan_report)
  check "uscan: a later upstream tarball there, $version.1, is newer" \
    grep -qE "remote site is $version\.1, local version is $version\b" <<<"$report"
  stop_process "$server_pid"
  server_pid=
}

# prefix_entry <prefix> <build folder>: the desktop entry the upstream
# install rules write for that prefix, configured from the upstream tree.
prefix_entry() {
  cmake -S "$scratch/upstream/quorvane-$version" -B "$2" -DCMAKE_INSTALL_PREFIX="$1" -DQUORVANE_BUILD_TESTS=OFF \
    >"$2.log" 2>&1 || { tail -n 20 "$2.log" >&2; return 1; }
  echo "$2/packaging/$application_id.desktop"
}

# The upstream install rules under other prefixes, which are on no PATH:
# under /opt/quorvane the entry starts /opt/quorvane/bin/quorvane; under
# one with spaces and quotes in it, the entry's Exec is quoted as the
# format asks, and with the package's program put where the rules install
# it, the desktop's own launcher (gio launch) starts it from the entry.
debian_prefix_entry() {
  ensure_packages libglib2.0-bin xvfb xdotool "${QUORVANE_PROGRAM_PACKAGES[@]}"
  local folder=$scratch/prefix-entry entry prefix
  mkdir -p "$folder"
  entry=$(prefix_entry /opt/quorvane "$folder/opt") || true
  check "under /opt/quorvane the entry starts /opt/quorvane/bin/quorvane" \
    equal "$(desktop_value "$entry" Exec)" /opt/quorvane/bin/quorvane
  check "desktop-file-validate on that entry" desktop-file-validate "$entry"

  prefix="$folder/a \"prefix\" with \$ and spaces"
  entry=$(prefix_entry "$prefix" "$folder/spaced") || true
  echo "         Exec=$(desktop_value "$entry" Exec)"
  check "desktop-file-validate on the entry under a prefix with spaces and quotes" desktop-file-validate "$entry"
  install -D -m 755 "$scratch/root/usr/bin/quorvane" "$prefix/bin/quorvane"
  start_x_server "$folder" || exit 1
  xvfb_pid=$x_server_pid
  mkdir -m 700 "$folder/runtime"
  # No session bus: GLib would otherwise try to start one.
  DISPLAY=$x_display XDG_RUNTIME_DIR=$folder/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$folder/no-bus \
    bounded 30 "gio launch" gio launch "$entry" >"$folder/launch.log" 2>&1 || true
  local window pid=
  window=$(DISPLAY=$x_display bounded 30 "the search for the window" xdotool search --sync --onlyvisible --name '^Quorvane$' |
    head -n 1) || true
  [ -z "$window" ] || pid=$(DISPLAY=$x_display xdotool getwindowpid "$window")
  check "gio launch opens the window of the program under that prefix" \
    equal "$( [ -z "$pid" ] || readlink "/proc/$pid/exe")" "$prefix/bin/quorvane"
  [ -z "$pid" ] || stop_process "$pid"
  stop_process "$xvfb_pid"
  xvfb_pid=
}

debian_install() {
  installed=yes
  apt_get install -y -qq "$program_deb" >/dev/null
  check "dpkg has quorvane installed" \
    equal "$(dpkg-query -W -f='${Status} ${Version}' quorvane)" "install ok installed $(dpkg-deb -f "$program_deb" Version)"
  dpkg-query -L quorvane >"$scratch/installed-paths"
}

debian_start() {
  ensure_packages xvfb xdotool x11-utils
  local entry=/usr/share/applications/$application_id.desktop
  check "the entry's command is the installed program" \
    equal "$(command -v "$(desktop_value "$entry" Exec)")" /usr/bin/quorvane
  start_x_server "$scratch" || exit 1
  xvfb_pid=$x_server_pid
  local display=${x_display#:}
  mkdir -m 700 "$scratch/runtime"
  DISPLAY=:$display XDG_RUNTIME_DIR=$scratch/runtime quorvane >"$scratch/program.log" 2>&1 &
  program_pid=$!
  local window
  window=$(DISPLAY=:$display bounded 30 "the search for the window" xdotool search --sync --onlyvisible --name '^Quorvane$' |
    head -n 1) || true
  check "quorvane opens its window" test -n "$window"
  if [ -n "$window" ]; then
    # The entry's window class is what desktops match the running window by.
    local wm_class
    wm_class=$(DISPLAY=:$display xprop -id "$window" WM_CLASS)
    echo "         $wm_class"
    check "the window's class is the entry's StartupWMClass" \
      equal "$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")" \
      "$(desktop_value "$entry" StartupWMClass)"
    # The program's own icon, which task bars and switchers show.
    local icons
    icons=$(DISPLAY=:$display xprop -len 1048576 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    echo "         _NET_WM_ICON: $icons"
    check "the window carries the program's icon up to 256 x 256" grep -q "Icon (256 x 256)" <<<"$icons"
  fi
  stop_process "$program_pid"  # if it has not ended by itself
  program_pid=
  check "the program wrote nothing to its output" test ! -s "$scratch/program.log"
  [ ! -s "$scratch/program.log" ] || sed 's/^/         /' "$scratch/program.log"
  stop_process "$xvfb_pid"
  xvfb_pid=
}

debian_locations() {
  ensure_packages man-db
  local share=/usr/share path size
  local expected=(
    "$share/applications/$application_id.desktop"
    "$share/metainfo/$application_id.metainfo.xml"
    "$share/icons/hicolor/scalable/apps/$application_id.svg"
    "$share/man/man1/quorvane.1.gz"
    "$share/doc/quorvane/copyright"
    "$share/doc/quorvane/changelog.gz"
    "$share/doc/quorvane/changelog.Debian.gz"
  )
  for size in "${icon_sizes[@]}"; do expected+=("$share/icons/hicolor/${size}x$size/apps/$application_id.png"); done
  for path in "${expected[@]}"; do
    check "$path" has_line "$scratch/installed-paths" "$path"
  done
  check "desktop-file-validate on the installed entry" desktop-file-validate "$share/applications/$application_id.desktop"
  check "man finds quorvane(1)" equal "$(man -w quorvane)" "$share/man/man1/quorvane.1.gz"
}

debian_remove() {
  apt_get purge -y -qq quorvane >/dev/null
  installed=no
  check "dpkg no longer knows quorvane" test -z "$(dpkg-query -W -f='${Status}' quorvane 2>/dev/null)"
  # Any path the package listed that is still there, except the folders
  # other packages share (the names the last stage looks for everywhere).
  local path left=()
  while IFS= read -r path; do
    [ "$path" != /. ] && [ -e "$path" ] || continue
    [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
    left+=("$path")
  done <"$scratch/installed-paths"
  ((${#left[@]} == 0)) || printf '         left: %s\n' "${left[@]}"
  check "nothing the package installed is left" test "${#left[@]}" -eq 0
}

