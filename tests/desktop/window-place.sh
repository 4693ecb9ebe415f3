# shellcheck shell=bash
# Sourced by the desktop tests that look at where a program's window
# stands, as xwininfo sees it on the X display. The test sources
# scripts/lib/common.sh first (the bounded waits), and sets scratch (a
# folder of its own) and client (the program's process, its output in
# $scratch/program.log) before it calls them.
#
#   find_window OPTION...  sets window to the first shown window that
#                          xdotool search finds with those options, within
#                          10 s; fails when the program ends first
#   read_place             sets x, y, width, height, frame_left, frame_right,
#                          frame_top, frame_bottom, screen_width and
#                          screen_height once the window stands still, and
#                          says them
#   check NAME EXPRESSION  says ok or FAIL; a FAIL sets failed to 1
#   check_on_screen [X,Y|corner]
#                          checks that the whole window, with the frame a
#                          window manager draws round it, lies on the
#                          screen, and where given that its top left corner
#                          is at X,Y, give or take the pixel a half pixel
#                          rounds to; with corner, on a screen too small
#                          for it, only that its left and top edges are
#                          on the screen, where its caption and system
#                          menu are, and that it is too large

failed=0

find_window() {
  window=
  wait_for 10 "the program to show its window" window_shown "$@" || { echo "FAIL: no window" >&2; exit 1; }
}
window_shown() {
  if ! kill -0 "$client" 2>/dev/null; then
    cat "$scratch/program.log" >&2
    echo "FAIL: the program ended before it showed its window" >&2
    exit 1
  fi
  window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ]
}

# A number xwininfo gave for the window.
place_field() { sed -n "s/^ *$1: *\(-\?[0-9]*\)$/\1/p" "$scratch/window"; }

# Once a window manager has framed and placed it: two readings a tenth of
# a second apart agree.
read_place() {
  reading=''
  wait_for 5 "the window to stand still" window_still || exit 1
  read -r x y width height _ <<<"$reading"
  IFS=, read -r frame_left frame_right frame_top frame_bottom <<<"${frame:-0,0,0,0}"
  screen_width=$(xwininfo -root | sed -n 's/^ *Width: *//p')
  screen_height=$(xwininfo -root | sed -n 's/^ *Height: *//p')
  echo "the window: ${width}x${height} at $x,$y, frame $frame_left,$frame_right,$frame_top,$frame_bottom (left," \
    "right, top, bottom); the screen ${screen_width}x${screen_height}"
}
# Whether this reading of the window's place and frame is the last one's.
window_still() {
  local previous=$reading
  xwininfo -id "$window" >"$scratch/window"
  frame=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  reading="$(place_field 'Absolute upper-left X') $(place_field 'Absolute upper-left Y') $(place_field Width)"
  reading+=" $(place_field Height) $frame"
  [ "$reading" = "$previous" ]
}

check() {
  if eval "$2"; then echo "ok: $1"; else echo "FAIL: $1"; failed=1; fi
}

check_on_screen() {
  check "its left and top edges are on the screen" '((x - frame_left >= 0 && y - frame_top >= 0))'
  if [ "${1-}" = corner ]; then
    check "the screen is too small for it" '((x + width + frame_right > screen_width ||
      y + height + frame_bottom > screen_height))'
    return 0
  fi
  check "its right edge is on the screen" '((x + width + frame_right <= screen_width))'
  check "its bottom edge is on the screen" '((y + height + frame_bottom <= screen_height))'
  [ -n "${1-}" ] || return 0
  local want_x want_y
  IFS=, read -r want_x want_y <<<"$1"
  check "it stands at $1" "((x - frame_left - $want_x <= 1 && $want_x - x + frame_left <= 1 &&
    y - frame_top - $want_y <= 1 && $want_y - y + frame_top <= 1))"
}
