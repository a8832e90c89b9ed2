#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs the core tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, then every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLINDOVAR_WERROR=ON \
  -DLINDOVAR_SANITIZE=ON -DLINDOVAR_APP=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -j "$jobs" --output-on-failure --timeout 900 >ctest.log 2>&1 || { cat ctest.log; exit 1; })
echo "Sanitizer run: $(tail -n 3 build-sanitize/ctest.log | grep 'tests passed' || echo passed)"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINDOVAR_WERROR=ON \
  -DLINDOVAR_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
cd build
exec ctest -j "$jobs" --output-on-failure --timeout 900
