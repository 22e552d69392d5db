#!/usr/bin/env bash
# The Debian packages the build, the program and the tests need; installs the missing ones.
# Sourced by run.sh and test.sh.
# What the program needs to build and run (run.sh), and what the tests add (test.sh).
PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libsqlcipher-dev libssl-dev
  fonts-dejavu-core openssl
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils xvfb xauth
)

# install_missing_packages [tests]: the program's packages, with "tests" the test packages too.
install_missing_packages() {
  local wanted=("${PACKAGES[@]}")
  [ "${1:-}" = "tests" ] && wanted+=("${TEST_PACKAGES[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build <build dir> <ON|OFF: tests> [target]: configures and builds everything, or
# only `target`.
configure_and_build() {
  local build_dir="$1" tests="$2" target="${3:-}"
  cmake -S "$ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$tests" >/dev/null
  if [ -n "$target" ]; then
    cmake --build "$build_dir" --parallel "$(nproc)" --target "$target"
  else
    cmake --build "$build_dir" --parallel "$(nproc)"
  fi
}
