# Sourced by the scripts that run the Windows programs under Wine: the
# packages, an X display of their own and fresh Wine prefixes, all removed
# by wine_cleanup (call it from an EXIT trap). Needs scripts/lib/packages.sh
# and scripts/lib/common.sh.
#
#   ensure_wine_packages   installs Wine (32- and 64-bit), Xvfb and the fonts
#   wine_scratch=$(mktemp -d) before the others: where prefixes and logs go
#   start_display          starts Xvfb on a free display and exports DISPLAY
#   new_wine_prefix NAME [win32]
#                          makes and exports a new WINEPREFIX, its server
#                          running and its desktop open: of 64-bit Windows,
#                          or with win32 of 32-bit

wine_xvfb=
# TMPDIR as it was before the first prefix, which the end puts back.
wine_outer_tmpdir=${TMPDIR-}
wine_outer_tmpdir_set=${TMPDIR+yes}

# wine32 is an i386 package: dpkg must know that architecture before apt can
# install it (ensure_packages runs apt-get update when something is missing).
# fonts-liberation2: the faces of the same metrics as "Arial" and "Courier
# New", which Wine lacks. x11-utils: xwininfo, which sees the desktop start.
ensure_wine_packages() {
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture for wine32 ..." >&2
    as_root dpkg --add-architecture i386
  fi
  ensure_packages wine wine64 wine32:i386 xvfb xauth x11-utils fonts-liberation2
}

# An X display for the Windows programs: Wine makes no window without one.
start_display() {
  start_x_server "$wine_scratch" -screen 0 1280x1024x24 || return 1
  wine_xvfb=$x_server_pid
  export DISPLAY=$x_display
}

# A new Wine prefix: a prefix made before wine32 was installed cannot run
# 32-bit programs, and a fresh one holds no settings of an earlier run. Its
# server and services are started here, apart from any program measured or
# tested: the first Wine process starts them, and they would hold its output
# open, so that whoever reads it (ctest) waited for them to end. Wine has no
# "Arial" or "Courier New": it is told to draw the faces of the same metrics.
# Wine's menu builder would turn every shortcut an installer makes into
# desktop entries, menus and icons in the user's home, which outlive the
# prefix: it is switched off, as are the .NET and HTML engines no program of
# ours uses (the test presets say the same). Wine's server keeps its socket
# in a folder under TMPDIR and leaves the folder there when it ends: the
# scratch is TMPDIR from now on, so that the folders go with it. The
# desktop is started here too, for the display already exported: left to
# the programs, it closes a second after the last of them ends, the next
# one waits most of a second for it to start again, one that comes as it
# closes gets no window at all, and the one that starts it gives it its
# output, which it holds open. A program that came before the desktop had
# started would start another: the desktop is ready when its hidden
# windows are on the display.
new_wine_prefix() {
  export WINEPREFIX=$wine_scratch/wine-$1 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
  export TMPDIR=$wine_scratch/tmp
  mkdir -p "$WINEPREFIX" "$TMPDIR"
  if ! { WINEARCH=${2:-win64} timeout 300 wineboot --init >/dev/null 2>&1 && timeout 300 wineserver --wait; }; then
    echo "error: could not make a Wine prefix in $WINEPREFIX" >&2
    return 1
  fi
  wineserver --persistent </dev/null >/dev/null 2>&1
  local face
  for face in "Arial|Liberation Sans" "Courier New|Liberation Mono"; do
    bounded 60 "wine reg add" wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%|*}" \
      /d "${face#*|}" /f </dev/null >/dev/null 2>&1 || return 1
  done
  wine explorer.exe /desktop </dev/null >/dev/null 2>&1 &
  wait_for 60 "the desktop of the Wine prefix $WINEPREFIX to show its windows" wine_desktop_shown
}
wine_desktop_shown() { xwininfo -root -children 2>/dev/null | grep -qF '("explorer.exe" "explorer.exe")'; }

wine_cleanup() {
  local prefix
  for prefix in "$wine_scratch"/wine-*; do
    if [ -d "$prefix" ]; then WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true; fi
  done
  stop_process "$wine_xvfb"
  wine_xvfb=
  rm -rf "$wine_scratch"
  if [ -n "$wine_outer_tmpdir_set" ]; then export TMPDIR=$wine_outer_tmpdir; else unset TMPDIR; fi
}
