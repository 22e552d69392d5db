#!/usr/bin/env bash
# Builds the program and its archives (no test, no benchmark), then starts it on the bundled data.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/deps.sh"
install_missing_packages
configure_and_build "$ROOT/build" OFF programma
exec "$ROOT/build/program/selezione" "$@"
