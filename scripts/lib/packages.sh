# Sourced by the scripts: installs the Debian packages a step needs and lacks.
# Usage: ensure_packages package...   (uses sudo when not root)
#        as_root command...
#        apt_get argument...          apt-get as root, without questions

# as_root command...: runs a command as root, through sudo when not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "error: need root or sudo to run: $*" >&2
    return 1
  fi
}

# Waits for another apt or dpkg run to finish rather than failing at once.
apt_get() { as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }

ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]} ..." >&2
  apt_get update -qq && apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The packages a build of the program alone needs (the run preset): the Qt
# backend reads X's own events (libxcb1-dev), and the icon it carries is
# rendered from its drawing with rsvg-convert.
QUORVANE_PROGRAM_PACKAGES=(cmake ninja-build g++ qt6-base-dev libxcb1-dev librsvg2-bin)
# The packages every other build needs: the program, its desktop data and
# its tests.
QUORVANE_BUILD_PACKAGES=("${QUORVANE_PROGRAM_PACKAGES[@]}" libgtest-dev fonts-liberation2 locales-all)

# What the desktop tests (tests/desktop) run in: a private X server that takes
# the X resource Xft.dpi, a window manager (and xprop to see it start), a
# D-Bus session with the accessibility bus, the screen reader's client
# library for Debian's /usr/bin/python3, the screen reader itself with its
# speech server, key presses on the X display, Qt's X platform with the
# fonts the layout names, a headless Wayland compositor with Qt's Wayland
# platform, and Qt's GTK 3 platform theme, whose palette the focus is
# measured against.
QUORVANE_DESKTOP_TEST_PACKAGES=(xvfb x11-xserver-utils openbox x11-utils dbus-daemon dbus-bin at-spi2-core
  python3-pyatspi orca speech-dispatcher xdotool libqt6gui6 fontconfig fonts-liberation2 weston qt6-wayland
  qt6-gtk-platformtheme)
