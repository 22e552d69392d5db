#!/usr/bin/env bash
# Builds everything with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole test suite there, headless. Any report makes the test that
# raised it fail (the sanitizers stop the program at the first one and print where).
# What the libraries we do not build report is kept out by scripts/sanitizers/*.supp; a report
# in our own code is a fault to fix, never a line to add there.
#   SELEZIONE_JOBS   build parallelism (default: the number of cores)
#   SELEZIONE_LOCALE the regional setting the tests run under (default C)
# Arguments go to ctest (e.g. scripts/sanitizers.sh -R offers_).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-asan"
SUPP="$ROOT/scripts/sanitizers"
JOBS="${SELEZIONE_JOBS:-$(nproc)}"
LOC="${SELEZIONE_LOCALE:-C}"

FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
# The build itself runs programs it made (the archive tool, the example offers): they run under
# the same options, so a fault in them stops the build.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=0"
export LSAN_OPTIONS="suppressions=$SUPP/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$SUPP/ubsan.supp"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_C_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$BUILD" --parallel "$JOBS"

cd "$BUILD"
LC_ALL="$LOC" LANG="$LOC" LANGUAGE= QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure --parallel "$JOBS" "$@"
