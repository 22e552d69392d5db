#!/usr/bin/env bash
# Builds the program and its archives, then starts it on the bundled data.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/deps.sh"
install_missing_packages
configure_and_build "$ROOT/build"
exec "$ROOT/build/program/selezione" "$@"
