# shellcheck shell=bash
# The Debian packages that the scripts need, and a way to get those that are missing.

BUILD_PACKAGES=(g++ cmake ninja-build ccache mold qt6-base-dev libqt6sql6-sqlite qt6-qpa-plugins libgl-dev
  libicu-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev libxdamage-dev libxtst-dev fontconfig tzdata
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-liberation2)

# need_packages NAME...: installs those that are missing, through sudo when not root.
need_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. If what follows fails, install your system's equivalents of: $*" >&2
    return 0
  fi
  local name missing=() as_root=()
  for name in "$@"; do
    dpkg-query -W -f='${Status}\n' "$name" 2>/dev/null | grep -q 'ok installed' || missing+=("$name")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
}
