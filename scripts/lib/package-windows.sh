# Sourced by scripts/package: the Windows stages. Both programs,
# installers, zips and MSIs built twice and compared, and what pefile reads
# of the programs and installers; then under Wine each installer over the
# other, each copy started and ended with Exit, each installer over the
# other's running copy, the uninstaller under a running copy, "just for
# me" and the quiet uninstall command, the zips from a read-only folder,
# the MSI (upgrade, uninstall, a running copy, the NSIS installer beside
# it), and the 64-bit installer's refusal of 32-bit Windows. Uses what scripts/package
# defines (check, scratch, version, jobs, application_id, program_pid),
# scripts/lib/common.sh and scripts/lib/wine.sh.

windows_presets=(i686-w64-mingw32 x86_64-w64-mingw32)
windows_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
shortcut_path="ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvane.lnk"
declare -A installer program portable msi folder view

windows_build() {
  ensure_wine_packages
  ensure_packages cmake ninja-build googletest g++-mingw-w64-i686 g++-mingw-w64-x86-64 nsis zip wixl msitools faketime librsvg2-bin icoutils
  local preset platform
  for preset in "${windows_presets[@]}"; do
    # Configured again, so that a folder configured before nsis was
    # installed finds makensis now. The second folder builds the shipped
    # targets alone.
    run_logged "$scratch/configure-$preset.log" cmake --preset "$preset"
    run_logged "$scratch/build-$preset.log" cmake --build --preset "$preset" -j "$jobs" --target quorvane_installer quorvane_portable quorvane_msi
    run_logged "$scratch/configure-second-$preset.log" cmake --preset "$preset" -B "build/second/$preset" \
      -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCHMARKS=OFF
    run_logged "$scratch/build-second-$preset.log" cmake --build "build/second/$preset" -j "$jobs" --target quorvane_installer quorvane_portable quorvane_msi
    platform=win32
    [ "$preset" = i686-w64-mingw32 ] || platform=win64
    installer[$platform]=build/$preset/packaging/windows/Quorvane-$version-$platform-installer.exe
    program[$platform]=build/$preset/window/Quorvane.exe
    portable[$platform]=build/$preset/packaging/windows/Quorvane-$version-$platform-portable.zip
    msi[$platform]=build/$preset/packaging/windows/Quorvane-$version-$platform.msi
    [ -f "${installer[$platform]}" ] || { echo "error: no installer was made in build/$preset" >&2; exit 1; }
    echo "Installer: ${installer[$platform]} ($(stat -c %s "${installer[$platform]}") bytes)"
  done
  # A 32-bit program's folder and registry view on 64-bit Windows.
  folder[win32]="Program Files (x86)/Quorvane"
  folder[win64]="Program Files/Quorvane"
  view[win32]=32
  view[win64]=64
}

windows_compare() {
  local platform file
  for platform in win32 win64; do
    for file in "${program[$platform]}" "${installer[$platform]}" "${portable[$platform]}" "${msi[$platform]}"; do
      check "$file is the same in build/second/" same_bytes "$file" "build/second/${file#build/}"
    done
  done
}

# A path of the prefix's drive C:, as Linux sees it.
on_drive_c() { echo "$WINEPREFIX/drive_c/$1"; }
# A folder on drive C: as Windows writes it.
windows_path() { echo "C:\\${1//\//\\}"; }
# uninstall_entry <32|64>: the program's entry in the list of installed
# programs of that registry view; empty when there is none.
uninstall_entry() {
  local entry  # reg says on standard output too that a key is missing
  entry=$(bounded 60 "reg query" wine reg query "$windows_key\\$application_id" "/reg:$1" </dev/null 2>/dev/null) ||
    return 0
  tr -d '\r' <<<"$entry"
}

# install_one <platform>: runs that installer silently, and checks that its
# program alone is installed, with its entry and the shortcut.
install_one() {
  local platform=$1 other=win32
  [ "$platform" = win64 ] || other=win64
  check "the $platform installer runs silently and ends with status 0" \
    bounded 300 "the $platform installer" wine "${installer[$platform]}" /S
  local installed_program
  installed_program=$(installed_program "$platform")
  check "$platform: Quorvane.exe is in ${folder[$platform]}" test -f "$installed_program"
  check "$platform: it is the program that was built" cmp -s "$installed_program" "${program[$platform]}"
  check "$platform: the uninstaller is beside it" test -f "$(dirname "$installed_program")/Uninstall.exe"
  check "$platform: the Start menu has its shortcut" test -f "$(on_drive_c "$shortcut_path")"
  check "$platform: the $other copy's folder is gone" test ! -e "$(on_drive_c "${folder[$other]}")"
  check "$platform: the $other copy's entry is gone" test -z "$(uninstall_entry "${view[$other]}")"
  local entry value place
  entry=$(uninstall_entry "${view[$platform]}")
  place=$(windows_path "${folder[$platform]}")
  echo "$entry" | sed 's/^/         /'
  for value in "DisplayName    REG_SZ    Quorvane" "DisplayVersion    REG_SZ    $version" \
    "Publisher    REG_SZ    The Quorvane developers" "DisplayIcon    REG_SZ    \"$place\\Quorvane.exe\",0" \
    "UninstallString    REG_SZ    \"$place\\Uninstall.exe\""; do
    check "$platform: the list of installed programs has ${value%%    *}" grep -qF -- "$value" <<<"$entry"
  done
  start_installed "$platform"
}

installed_program() { on_drive_c "${folder[$1]}/Quorvane.exe"; }

# find_window <title>: the first visible window of that title (a regular
# expression), once one is there; nothing after a minute.
find_window() {
  bounded 60 "the search for a window titled $1" xdotool search --sync --onlyvisible --name "$1" | head -n 1 || true
}
# press_key <window> <key>: sends a key to a window once it has the focus;
# without a window manager X would leave the focus where it was.
press_key() {
  bounded 10 "giving the focus to window $1" xdotool windowfocus --sync "$1" && xdotool key "$2"
}
window_gone() { [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; }

# open_installed <platform>: starts the installed program and waits for its
# window: program_pid and program_window.
open_installed() {
  wine "$(installed_program "$1")" </dev/null >"$scratch/windows-program.log" 2>&1 &
  program_pid=$!
  program_window=$(find_window '^Quorvane$')
  check "$1: the installed Quorvane.exe opens its window" test -n "$program_window"
}

# start_installed <platform>: starts the installed program to its window and
# ends it with a click on Exit, as a person would.
start_installed() {
  open_installed "$1"
  if [ -n "$program_window" ]; then
    # Exit's place in the client area, which is the X window without a
    # window manager.
    xdotool mousemove --window "$program_window" 269 164 click 1
    local status=0
    wait_process 30 "Quorvane.exe after a click on Exit" "$program_pid" || status=$?
    check "$1: Exit ends it with status 0" test "$status" -eq 0
  fi
  stop_process "$program_pid"
  program_pid=
}

# closed_with_success <pid>: whether a running copy, closed by an installer
# as its close box would close it, ended with status 0.
closed_with_success() { wait_process 30 "the running Quorvane.exe" "$1"; }

# copy_whole <platform>: whether the installed copy has every file, the
# shortcut and its entry.
copy_whole() {
  local place
  place=$(dirname "$(installed_program "$1")")
  [ -f "$place/Quorvane.exe" ] && [ -f "$place/Uninstall.exe" ] && [ -f "$place/LICENSE.txt" ] &&
    [ -f "$(on_drive_c "$shortcut_path")" ] && [ -n "$(uninstall_entry "${view[$1]}")" ]
}

windows_install() {
  ensure_packages xdotool
  start_display
  new_wine_prefix installers
  install_one win32
  install_one win64
  install_one win32
}

# Each installer over the other build's copy while that one runs: with
# pages it says so, and Cancel changes nothing; silently it closes the
# copy and replaces it, one folder staying, or changes nothing when the
# copy does not end.
windows_over_running() {
  open_installed win32
  local running=$program_pid status=0
  # A copy that does not end, held stopped here, must stay as it was: the
  # installer gives up with status 5 and installs nothing. Running again,
  # the copy may take the close it was sent, so it is started anew.
  kill -STOP "$running"
  bounded 300 "the win64 installer over a stopped copy" wine "${installer[win64]}" /S || status=$?
  check "silently, over a copy that does not end, the win64 installer ends with status 5" test "$status" -eq 5
  check "the stopped win32 copy is whole" copy_whole win32
  check "nothing of the win64 program was installed" test ! -e "$(on_drive_c "${folder[win64]}")"
  kill -CONT "$running"
  stop_process "$running"
  open_installed win32
  running=$program_pid

  wine "${installer[win64]}" </dev/null >/dev/null 2>&1 &
  local started=$! box
  status=0
  box=$(find_window '^Quorvane Setup$')
  check "with pages, the win64 installer says in a box that Quorvane runs" test -n "$box"
  [ -z "$box" ] || press_key "$box" Escape
  wait_process 60 "the win64 installer after Cancel" "$started" || status=$?
  check "Cancel ends it with status 5" test "$status" -eq 5
  check "the running win32 copy is whole, and still runs" eval 'copy_whole win32 && ! ended "$running"'
  check "nothing of the win64 program was installed" test ! -e "$(on_drive_c "${folder[win64]}")"

  install_one win64
  check "win64: the installer closed the running win32 copy, which ended with status 0" closed_with_success "$running"
  open_installed win64
  running=$program_pid
  install_one win32
  check "win32: the installer closed the running win64 copy, which ended with status 0" closed_with_success "$running"
}

# The uninstaller under a running copy: with pages it says so, and Cancel
# changes nothing; silently it closes the copy and removes all of it.
windows_uninstall() {
  local uninstaller
  uninstaller=$(on_drive_c "${folder[win32]}/Uninstall.exe")
  open_installed win32
  local running=$program_pid box
  # It goes on from a copy of itself, so that it can remove its own file.
  bounded 60 "the uninstaller's start" wine "$uninstaller" </dev/null >/dev/null 2>&1 || true
  box=$(find_window '^Quorvane Uninstall$')
  check "with pages, the uninstaller says in a box that Quorvane runs" test -n "$box"
  [ -z "$box" ] || press_key "$box" Escape
  wait_for 30 "the uninstaller's box to close after Cancel" window_gone '^Quorvane Uninstall$' || true
  check "after Cancel the copy is whole, and still runs" eval 'copy_whole win32 && ! ended "$running"'

  check "the uninstaller runs silently" bounded 60 "the silent uninstaller's start" wine "$uninstaller" /S
  # What it removes is looked for until it is gone, or a minute has passed.
  wait_for 60 "the uninstaller to remove the folder and the entry" \
    eval '[ ! -e "$(dirname "$uninstaller")" ] && [ -z "$(uninstall_entry 32)" ]' || true
  check "it closed the running copy, which ended with status 0" closed_with_success "$running"
  program_pid=
  check "Quorvane's folder is gone" test ! -e "$(dirname "$uninstaller")"
  check "the shortcut is gone" test ! -e "$(on_drive_c "$shortcut_path")"
  check "the list of installed programs no longer has it" test -z "$(uninstall_entry 32)$(uninstall_entry 64)"
  # The server writes the registry to its files when it ends.
  wineserver --kill
  local left
  left=$(find "$WINEPREFIX/drive_c" -iname '*quorvane*'; grep -il quorvane "$WINEPREFIX"/*.reg || true)
  [ -z "$left" ] || sed 's/^/         left: /' <<<"$left"
  check "nothing named after Quorvane is left in the prefix's files or registry" test -z "$left"
}

windows_refuse() {
  new_wine_prefix windows-32-bit win32
  local status=0
  bounded 120 "the win64 installer on 32-bit Windows" wine "${installer[win64]}" /S || status=$?
  check "the win64 installer ends with status 3 on 32-bit Windows" test "$status" -eq 3
  check "it installed nothing" test ! -e "$(on_drive_c "Program Files/Quorvane")"
  check "it made no entry" test -z "$(uninstall_entry 32)"
  # Asked with its pages, it says why in a message box, and ends when that
  # is closed.
  wine "${installer[win64]}" </dev/null >/dev/null 2>&1 &
  local started=$! box
  box=$(find_window '^Quorvane Setup$')
  check "it shows its message in a box titled \"Quorvane Setup\"" test -n "$box"
  [ -z "$box" ] || press_key "$box" Return
  status=0
  wait_process 30 "the win64 installer after its box was answered" "$started" || status=$?
  check "closing the box ends it with status 3" test "$status" -eq 3
  wineserver --kill
}

# What the files say of themselves, as pefile reads them: the program's
# version record (file and product 1.0.0.8, the maker, the copyright) and
# manifest (the invoker's rights, the Windows versions), and the installer's
# manifest, which must ask for no elevation, so that "just for me" needs no
# administrator.
windows_describe() {
  ensure_packages python3-pefile
  local platform
  for platform in win32 win64; do
    check "$platform: pefile reads the program's version record and manifest, and the installer's manifest" \
      /usr/bin/python3 - "${program[$platform]}" "${installer[$platform]}" "$version" <<'PYTHON'
import sys
import pefile

program, installer, version = sys.argv[1:]
failures = []

def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: {got!r}, not {wanted!r}")

def manifest(path):
    pe = pefile.PE(path)
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == pefile.RESOURCE_TYPE["RT_MANIFEST"]:
            data = kind.directory.entries[0].directory.entries[0].data.struct
            return pe.get_data(data.OffsetToData, data.Size).decode("utf-8")
    return ""

pe = pefile.PE(program)
fixed = pe.VS_FIXEDFILEINFO[0]
numbers = tuple(int(part) for part in version.split("."))
as_words = lambda ms, ls: (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
expect("the fixed file version", as_words(fixed.FileVersionMS, fixed.FileVersionLS), numbers)
expect("the fixed product version", as_words(fixed.ProductVersionMS, fixed.ProductVersionLS), numbers)
strings = {}
for info in pe.FileInfo[0]:
    for table in getattr(info, "StringTable", []):
        strings.update({key.decode(): value.decode() for key, value in table.entries.items()})
for key, wanted in {"FileVersion": version, "ProductVersion": version, "ProductName": "Quorvane",
                    "CompanyName": "The Quorvane developers", "InternalName": "Quorvane",
                    "OriginalFilename": "Quorvane.exe", "FileDescription": "Quorvane"}.items():
    expect(key, strings.get(key), wanted)
if not strings.get("LegalCopyright", "").startswith("Copyright (c) "):
    failures.append(f"LegalCopyright: {strings.get('LegalCopyright')!r}")
text = manifest(program)
for part in ('level="asInvoker"', "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>", "true/pm"):
    if part not in text:
        failures.append(f"the program's manifest lacks {part}")
if 'level="asInvoker"' not in manifest(installer):
    failures.append("the installer's manifest asks for more than the invoker's rights")
for failure in failures:
    print("         " + failure)
sys.exit(1 if failures else 0)
PYTHON
  done
}

# The Windows path of the user's own programs folder, under Wine, and the
# place of its Quorvane on drive C:.
user_programs() {
  echo "users/$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n 1)/AppData/Local/Programs"
}
# The program's entry under HKCU; empty when there is none.
user_entry() {
  local entry  # reg says on standard output too that a key is missing
  entry=$(bounded 60 "reg query" wine reg query "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$application_id" \
    </dev/null 2>/dev/null) || return 0
  tr -d '\r' <<<"$entry"
}
# user_copy_whole <folder>: whether the copy for the user there has every
# file and its entry.
user_copy_whole() {
  local file
  for file in Quorvane.exe LICENSE.txt Uninstall.exe; do [ -f "$(on_drive_c "$1/$file")" ] || return 1; done
  [ -n "$(user_entry)" ]
}
# quiet_uninstall <HKLM|HKCU> <32|64>: runs the entry's QuietUninstallString
# as a deployment tool does, the command processor given it as written, and
# waited for; its status.
quiet_uninstall() {
  local command
  command=$(bounded 60 "reg query" wine reg query "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$application_id" \
    /v QuietUninstallString "/reg:$2" </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
  [ -n "$command" ] || { echo "         no QuietUninstallString" >&2; return 99; }
  printf '@%s\r\n' "$command" >"$(on_drive_c quiet-uninstall.bat)"
  local status=0
  bounded 120 "the quiet uninstall command" wine cmd /c 'C:\quiet-uninstall.bat' </dev/null >/dev/null 2>&1 || status=$?
  rm -f "$(on_drive_c quiet-uninstall.bat)"
  return "$status"
}
# What the prefix holds on drive C:, each path on a line.
drive_c_paths() { (cd "$WINEPREFIX/drive_c" && find . | sort); }

# "Just for me" in a prefix of its own: the files only in the user's
# programs folder and Start menu, the entry only under HKCU, nothing in
# Program Files or HKLM; the quiet uninstall command, run and waited for,
# fails with status 5 and changes nothing under a program held stopped,
# and removes everything with status 0 once it can.
windows_per_user() {
  ensure_packages xdotool
  [ -n "$wine_xvfb" ] || start_display
  new_wine_prefix per-user
  local before after new place status=0 running
  before=$(drive_c_paths)
  check "the win32 installer runs silently just for the user (/CurrentUser), status 0" \
    bounded 300 "the win32 installer for the user" wine "${installer[win32]}" /S /CurrentUser
  place=$(user_programs)/Quorvane
  new=$(comm -13 <(echo "$before") <(drive_c_paths))
  sed 's/^/         new: /' <<<"$new"
  check "it wrote Quorvane.exe, LICENSE.txt and Uninstall.exe into the user's programs folder, and an entry" \
    user_copy_whole "$place"
  check "every file it wrote is in the user's programs folder or the user's Start menu" \
    test -z "$(grep -v -e "^\./$(user_programs)\(/Quorvane\(/.*\)\?\)\?$" \
      -e '^\./users/[^/]*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quorvane\.lnk$' <<<"$new")"
  check "nothing in Program Files" eval '! grep -qi "^\./Program Files[^/]*/Quorvane" <<<"$new"'
  local entry
  entry=$(user_entry)
  check "its entry is under HKCU, where it is installed" grep -qF "InstallLocation    REG_SZ    $(windows_path "$place")" <<<"$entry"
  check "its entry has a QuietUninstallString" grep -q "QuietUninstallString" <<<"$entry"
  check "no entry under HKLM, in either view" test -z "$(uninstall_entry 32)$(uninstall_entry 64)"
  # The server writes the registry to its files when it ends.
  wineserver --kill
  check "nothing named after Quorvane in HKLM (system.reg)" eval '! grep -qi quorvane "$WINEPREFIX/system.reg"'
  wineserver --persistent </dev/null >/dev/null 2>&1
  wine explorer.exe /desktop </dev/null >/dev/null 2>&1 &
  wait_for 60 "the desktop of the Wine prefix to show its windows again" wine_desktop_shown || true

  # Within the scope, the two builds are one product: the 64-bit one just
  # for the user replaces the 32-bit one, in the same folder and entry.
  check "the win64 installer just for the user, over it, status 0" \
    bounded 300 "the win64 installer for the user" wine "${installer[win64]}" /S /CurrentUser
  check "the user's programs folder now holds the 64-bit program" cmp -s "$(on_drive_c "$place/Quorvane.exe")" "${program[win64]}"
  check "and the one entry under HKCU names that folder" grep -qF "InstallLocation    REG_SZ    $(windows_path "$place")" <<<"$(user_entry)"
  check "still nothing in Program Files" eval '! grep -qi "^\./Program Files[^/]*/Quorvane" <<<"$(drive_c_paths)"'
  # And back: the program held stopped below is the 32-bit one, as in the
  # other stages (a signal to the process started for the 64-bit one here
  # did not stop the process that shows its window).
  check "the win32 installer just for the user, over that, status 0" \
    bounded 300 "the win32 installer for the user" wine "${installer[win32]}" /S /CurrentUser
  check "the user's programs folder holds the 32-bit program again" cmp -s "$(on_drive_c "$place/Quorvane.exe")" "${program[win32]}"

  wine "$(on_drive_c "$place/Quorvane.exe")" </dev/null >"$scratch/windows-program.log" 2>&1 &
  running=$!
  program_pid=$running
  check "the program just for the user opens its window" test -n "$(find_window '^Quorvane$')"
  kill -STOP "$running"
  quiet_uninstall HKCU 32 || status=$?
  check "under a program held stopped the quiet uninstall command ends with status 5" test "$status" -eq 5
  check "and the copy is whole" user_copy_whole "$place"
  kill -CONT "$running"
  stop_process "$running"
  program_pid=
  status=0
  quiet_uninstall HKCU 32 || status=$?
  check "the quiet uninstall command, waited for, ends with status 0" test "$status" -eq 0
  after=$(drive_c_paths)
  check "once it returned, every file it had written is gone" \
    test -z "$(comm -13 <(echo "$before") <(echo "$after") | grep -v "^\./$(user_programs)$")"
  check "and its entry" test -z "$(user_entry)"
  wineserver --kill
  local left
  left=$(find "$WINEPREFIX/drive_c" -iname '*quorvane*'; grep -il quorvane "$WINEPREFIX"/*.reg || true)
  [ -z "$left" ] || sed 's/^/         left: /' <<<"$left"
  check "nothing named after Quorvane is left in the prefix's files or registry" test -z "$left"
}

# read_only <folder> <command...>: runs the command with the folder
# read-only. Its files' modes say so to anyone but root; root, whom modes do
# not stop, gets the folder mounted read-only in a mount namespace of the
# command's own.
read_only() {
  local folder=$1
  shift
  chmod -R a-w "$folder"
  if [ "$(id -u)" -ne 0 ]; then
    "$@"
  else
    unshare --mount --propagation private sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' \
      sh "$folder" "$@"
  fi
}
# The prefix's files and registry, as they stand once its server has written
# the registry out: every path on drive C:, and the registry files without
# the times at which Wine saved them and the time at which its display
# driver last started (DriverDateData), which each process rewrites.
prefix_state() {
  bounded 60 "the Wine server to write the registry and end" wineserver --wait
  drive_c_paths
  sed -e '/^#time=/d' -e '/^"DriverDateData"=/d' -e 's/^\(\[.*\]\) [0-9]*$/\1/' "$WINEPREFIX"/*.reg
}

# The portable zip, unpacked into a read-only folder: the program runs from
# there to its window, Exit ends it with status 0, and the prefix is as it
# was.
windows_portable() {
  ensure_packages unzip xdotool
  [ -n "$wine_xvfb" ] || start_display
  new_wine_prefix portable
  local platform folder before status
  # The desktop would keep the server, and its own settings, alive.
  wineserver --kill
  for platform in win32 win64; do
    folder=$scratch/portable-$platform
    mkdir -p "$folder"
    unzip -q "${portable[$platform]}" -d "$folder"
    check "$platform: the zip holds Quorvane.exe, LICENSE.txt and README.txt, nothing else" \
      equal "$(cd "$folder" && find . -type f | sort | tr '\n' ' ')" "./LICENSE.txt ./Quorvane.exe ./README.txt "
    check "$platform: its Quorvane.exe is the program that was built" cmp -s "$folder/Quorvane.exe" "${program[$platform]}"
    check "$platform: the folder is read-only to the program" \
      eval '! read_only "$folder" touch "$folder/written" 2>/dev/null'
    before=$(prefix_state)
    read_only "$folder" wine "$folder/Quorvane.exe" </dev/null >"$scratch/windows-program.log" 2>&1 &
    program_pid=$!
    program_window=$(find_window '^Quorvane$')
    check "$platform: Quorvane.exe opens its window from the read-only folder" test -n "$program_window"
    if [ -n "$program_window" ]; then
      xdotool mousemove --window "$program_window" 269 164 click 1
      status=0
      wait_process 30 "the portable Quorvane.exe after a click on Exit" "$program_pid" || status=$?
      check "$platform: Exit ends it with status 0" test "$status" -eq 0
    fi
    stop_process "$program_pid"
    program_pid=
    local changed
    changed=$(diff <(echo "$before") <(prefix_state) || true)
    [ -z "$changed" ] || head -n 20 <<<"$changed" | sed 's/^/         /'
    check "$platform: the prefix's files and registry are as they were" test -z "$changed"
    chmod -R u+w "$folder"
  done
}

# msi_entry <product code>: the MSI's entry in the list of installed
# programs (32-bit view); empty when there is none.
msi_entry() {
  local entry
  entry=$(bounded 60 "reg query" wine reg query "$windows_key\\{$1}" /reg:32 </dev/null 2>/dev/null) || return 0
  tr -d '\r' <<<"$entry"
}
# msiexec <argument...>: Wine's msiexec, silently; its status.
msiexec() { bounded 300 "msiexec $*" wine msiexec "$@" /qn </dev/null >/dev/null 2>&1; }
# The MSI's shortcut: in the common Start menu on Windows; Wine's msiexec
# puts a per-machine product's in the user's.
msi_shortcut() {
  local place
  for place in "$shortcut_path" "$(dirname "$(user_programs)")/../Roaming/Microsoft/Windows/Start Menu/Programs/Quorvane.lnk"; do
    [ ! -f "$(on_drive_c "$place")" ] || return 0
  done
  return 1
}
msi_copy_whole() {
  local place
  place=$(on_drive_c "${folder[win32]}")
  [ -f "$place/Quorvane.exe" ] && [ -f "$place/LICENSE.txt" ] && msi_shortcut && [ -n "$(msi_entry "$1")" ]
}

# The 32-bit MSI under Wine's msiexec: over a build of a lower version,
# which it replaces (a major upgrade); the entry's fields; its uninstall
# under a program held stopped, which must fail with everything whole; and
# under a running one, which it closes, leaving nothing.
windows_msi() {
  ensure_packages xdotool
  [ -n "$wine_xvfb" ] || start_display
  new_wine_prefix msi
  local code lower_code lower_msi status entry value running
  code=$(msiinfo export "${msi[win32]}" Property | tr -d '\r' | sed -n 's/^ProductCode\t{\(.*\)}$/\1/p')
  # The lower version's build, as wixl makes it from the same source: its
  # ProductCode is its version's.
  lower_code=$(/usr/bin/python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), "Quorvane 1.0.0.7")).upper())' \
    "$(sed -n 's/^set(uuid_namespace \(.*\))$/\1/p' packaging/windows/CMakeLists.txt)")
  lower_msi=$scratch/Quorvane-1.0.0.7-win32.msi
  (cd "$(dirname "${msi[win32]}")" && wixl -a x86 -D Version=1.0.0.7 -D ProductCode="$lower_code" -o "$lower_msi" Quorvane.wxs) \
    >"$scratch/wixl-lower.log" 2>&1
  # (Windows Installer writes DisplayIcon from ARPPRODUCTICON too; Wine 8's
  # msiexec writes none.)
  check "the MSI of version 1.0.0.7 installs, status 0" msiexec /i "$(winepath -w "$lower_msi")"
  check "its entry says 1.0.0.7" grep -qF "DisplayVersion    REG_SZ    1.0.0.7" <<<"$(msi_entry "$lower_code")"
  check "the MSI of $version installs over it, status 0" msiexec /i "$(winepath -w "${msi[win32]}")"
  check "the entry of 1.0.0.7 is gone" test -z "$(msi_entry "$lower_code")"
  check "it installed the program that was built" cmp -s "$(installed_program win32)" "${program[win32]}"
  entry=$(msi_entry "$code")
  echo "$entry" | sed 's/^/         /'
  for value in "DisplayName    REG_SZ    Quorvane" "DisplayVersion    REG_SZ    $version" \
    "Publisher    REG_SZ    The Quorvane developers" "InstallLocation    REG_SZ    $(windows_path "${folder[win32]}")\\" \
    "URLInfoAbout    REG_SZ    https://quorvane.org" "NoModify    REG_DWORD    0x1" "NoRepair    REG_DWORD    0x1"; do
    check "the MSI's entry has ${value%%    *}" grep -qF -- "$value" <<<"$entry"
  done
  check "the Start menu has its shortcut" msi_shortcut

  open_installed win32
  running=$program_pid
  kill -STOP "$running"
  status=0
  msiexec /x "$(winepath -w "${msi[win32]}")" || status=$?
  check "under a program held stopped, the MSI's uninstall ends with a status not 0 ($status)" test "$status" -ne 0
  check "and the copy is whole" msi_copy_whole "$code"
  kill -CONT "$running"
  status=0
  msiexec /x "$(winepath -w "${msi[win32]}")" || status=$?
  check "under a running program, the MSI's uninstall ends with status 0" test "$status" -eq 0
  check "it closed the running program, which ended with status 0" closed_with_success "$running"
  program_pid=
  check "Quorvane's folder is gone" test ! -e "$(on_drive_c "${folder[win32]}")"
  check "the shortcut is gone" eval '! msi_shortcut'
  check "the entry is gone" test -z "$(msi_entry "$code")"

  # The MSI's copy and the installer's for everyone would share a folder:
  # each refuses to install beside the other.
  check "the win32 installer installs for everyone, status 0" \
    bounded 300 "the win32 installer" wine "${installer[win32]}" /S /AllUsers
  status=0
  msiexec /i "$(winepath -w "${msi[win32]}")" || status=$?
  check "beside that copy, the MSI ends with a status not 0 ($status)" test "$status" -ne 0
  check "and installs nothing: no entry of its own" test -z "$(msi_entry "$code")"
  check "the installer's copy is whole" copy_whole win32
  status=0
  quiet_uninstall HKLM 32 || status=$?
  check "the installer's quiet uninstall command, waited for, ends with status 0" test "$status" -eq 0
  check "and its copy is gone" test ! -e "$(on_drive_c "${folder[win32]}")"
  check "then the MSI installs, status 0" msiexec /i "$(winepath -w "${msi[win32]}")"
  status=0
  bounded 300 "the win32 installer beside the MSI's copy" wine "${installer[win32]}" /S /AllUsers || status=$?
  check "beside the MSI's copy, the installer for everyone ends with status 7" test "$status" -eq 7
  check "and the MSI's copy is whole" msi_copy_whole "$code"
  check "the MSI uninstalls, status 0" msiexec /x "$(winepath -w "${msi[win32]}")"
  check "and nothing of it is left in its folder" test ! -e "$(on_drive_c "${folder[win32]}")"
  wineserver --kill
  local left
  left=$(find "$WINEPREFIX/drive_c" -iname '*quorvane*'; grep -il quorvane "$WINEPREFIX"/*.reg || true)
  [ -z "$left" ] || sed 's/^/         left: /' <<<"$left"
  check "nothing named after Quorvane is left in the prefix's files or registry" test -z "$left"
}
