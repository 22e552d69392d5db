#!/usr/bin/env bash
# The Debian packages the build, the program and the tests need; installs the missing ones.
# Sourced by run.sh and test.sh.
#   SELEZIONE_JOBS   build parallelism, and test.sh's test parallelism (default: the number of cores)
# What the program needs to build and run (run.sh), and what the tests add (test.sh).
PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  libsqlcipher-dev libssl-dev zlib1g-dev
  fonts-dejavu-core openssl
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev locales
  poppler-utils xvfb xauth
  libreoffice-writer-nogui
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
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # apt and dpkg print hundreds of progress lines: they go to a log, one line per step here.
  local log="${DEPS_LOG:-${TMPDIR:-/tmp}/selezione-packages.log}"
  : >"$log"
  echo "Installing ${#missing[@]} Debian package(s): ${missing[*]} (log: $log)"
  echo "  updating the package lists..."
  if ! $sudo apt-get update >>"$log" 2>&1; then
    echo "Updating the package lists failed; see $log" >&2
    return 1
  fi
  echo "  installing the packages..."
  if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
    echo "Installing the packages failed; see $log" >&2
    return 1
  fi
  echo "  packages installed."
}

JOBS="${SELEZIONE_JOBS:-$(nproc)}"

# configure_and_build <build dir> <ON|OFF: tests> [target]: configures and builds everything, or
# only `target`, with $JOBS jobs.
configure_and_build() {
  local build_dir="$1" tests="$2" target="${3:-}"
  cmake -S "$ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$tests" >/dev/null
  if [ -n "$target" ]; then
    cmake --build "$build_dir" --parallel "$JOBS" --target "$target"
  else
    cmake --build "$build_dir" --parallel "$JOBS"
  fi
}

# ensure_locales <locale>...: generates the glibc locales the tests run under (e.g. it_IT.UTF-8)
# when the system lacks them (Debian package `locales`: /etc/locale.gen and locale-gen).
ensure_locales() {
  local missing=()
  for l in "$@"; do
    [ "$l" = C ] || [ "$l" = POSIX ] && continue
    # `locale -a` spells "it_IT.UTF-8" as "it_IT.utf8".
    local short="${l%%.*}.$(echo "${l#*.}" | tr '[:upper:]' '[:lower:]' | tr -d -)"
    locale -a 2>/dev/null | grep -qxF "$short" || missing+=("$l")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Generating the locale(s) the tests run under: ${missing[*]}"
  for l in "${missing[@]}"; do
    local charset="${l#*.}"
    if grep -qE "^#? *${l//./\\.} " /etc/locale.gen 2>/dev/null; then
      $sudo sed -i -E "s/^# *(${l//./\\.} )/\\1/" /etc/locale.gen
    else
      echo "$l $charset" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen >/dev/null
}
