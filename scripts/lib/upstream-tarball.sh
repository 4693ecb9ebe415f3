# Sourced by scripts/release and scripts/package: the upstream release
# tarball, quorvane-<version>.tar.xz, the source that distributions start
# from, Debian's package as its orig.tar.xz.
#
#   release_version            the project's version, from CMakeLists.txt
#   release_date               the latest release's day in NEWS, which must
#                              be that version's (YYYY-MM-DD)
#   upstream_tarball TREE OUT  writes TREE, a folder named
#                              quorvane-<version>, as the tarball OUT

release_version() { sed -n 's/^project(Quorvane VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt; }

release_date() {
  local heading
  heading=$(grep -m 1 '^Quorvane ' NEWS)
  if [[ ! $heading =~ ^Quorvane\ ([0-9.]+)\ \(([0-9]{4}-[0-9]{2}-[0-9]{2})\)$ ]] ||
    [ "${BASH_REMATCH[1]}" != "$(release_version)" ]; then
    echo "error: NEWS does not begin with the release of $(release_version): $heading" >&2
    return 1
  fi
  echo "${BASH_REMATCH[2]}"
}

# Reproducible: the same files give the same bytes, wherever and whenever
# they are packed. The names are sorted bytewise, every file has the
# release's day (midnight UTC) as its time and root as its owner, modes are
# rw-r--r-- or, for programs and folders, rwxr-xr-x, and xz packs on one
# thread. The packaging of a distribution (debian/) and Git's own files are
# left out.
upstream_tarball() {
  local tree=$1 out=$2 day
  day=$(release_date)
  LC_ALL=C tar --create --format=gnu --sort=name --mtime="@$(date -u -d "$day" +%s)" \
    --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX \
    --exclude="$(basename "$tree")/debian" --exclude=.git \
    -C "$(dirname "$tree")" "$(basename "$tree")" | xz --threads=1 -6 >"$out"
}
