#!/usr/bin/env bash
# Builds everything and runs every test headless, once under each of the regional settings the
# program must work under: the C locale, a comma locale (Italian: "1.234,5") and a locale with a
# group separator the program's own number texts must survive (Spanish: "1.234,5" and "9.361").
# SELEZIONE_LOCALI overrides the list (e.g. SELEZIONE_LOCALI=C ./test.sh); SELEZIONE_JOBS limits
# the build's and the tests' parallelism (default: the number of cores); arguments go to ctest.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/deps.sh"
read -r -a LOCALI <<<"${SELEZIONE_LOCALI:-C it_IT.UTF-8 es_ES.UTF-8}"
install_missing_packages tests
ensure_locales "${LOCALI[@]}"
configure_and_build "$ROOT/build" ON
cd "$ROOT/build"
esito=0
for l in "${LOCALI[@]}"; do
  echo "=== Tests under LC_ALL=$l ==="
  inizio=$SECONDS
  LC_ALL="$l" LANG="$l" LANGUAGE= QT_QPA_PLATFORM=offscreen \
    ctest --output-on-failure --parallel "$JOBS" "$@" || esito=1
  echo "=== LC_ALL=$l: $((SECONDS - inizio)) s ==="
done
exit $esito
