#!/usr/bin/env bash
# Builds the program and its archives (no test, no benchmark), then starts it on the bundled data.
# SELEZIONE_JOBS limits the build's parallelism (default: the number of cores).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/deps.sh"
install_missing_packages
configure_and_build "$ROOT/build" OFF programma
# Without a display Qt would abort with a cryptic message: say what is needed instead.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "The program needs a graphical session (no display found); to try it headless: xvfb-run -a ./run.sh (Debian package xvfb)" >&2
  exit 1
fi
exec "$ROOT/build/program/selezione" "$@"
