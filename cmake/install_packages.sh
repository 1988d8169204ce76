# Sourced by ./play and ./test: installs the Debian packages that are missing.

GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config mold ccache python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgl1 libgl1-mesa-dri
  libvorbis-dev libphysfs-dev nlohmann-json3-dev libfmt-dev
  fonts-dosis fonts-noto-cjk libharfbuzz-bin librsvg2-bin
  abcmidi fluidsynth fluid-soundfont-gm vorbis-tools sox
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev clang-format libegl1 libegl-mesa0 libglx-mesa0 tiled
)

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; assuming that the equivalents of these are installed: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}
