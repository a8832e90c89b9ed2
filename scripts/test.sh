#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz target for a minute, then every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

# ctest's summary line in its log. ctest lists skipped tests after it (the tests of file
# permissions skip for the superuser), so it is not always the log's last line.
summary_of() { grep -E '^[0-9]+% tests passed' "$1" | tail -n 1 || true; }

# The whole game, the view and the program included. The leak checker passes over fontconfig's
# caches, which live as long as the process.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLINDOVAR_WERROR=ON \
  -DLINDOVAR_SANITIZE=ON -DLINDOVAR_APP=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/../tests/lsan-suppressions.txt" \
  ctest -j "$jobs" --output-on-failure --timeout 900 >ctest.log 2>&1 || { cat ctest.log; exit 1; })
echo "Sanitizer run: $(summary_of build-sanitize/ctest.log)"

# The fuzz target of the record readers, for a minute from the seed corpus (a longer run by
# hand: see the README). Built with clang; its warnings are the GCC builds' to enforce.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DLINDOVAR_FUZZ=ON \
  -DLINDOVAR_APP=OFF -DLINDOVAR_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_records
rm -rf build-fuzz/corpus && mkdir -p build-fuzz/corpus
(cd build-fuzz && ./bin/fuzz_records -max_total_time=60 -max_len=8192 -print_final_stats=1 \
  corpus ../fuzz/corpus >fuzz.log 2>&1 || { cat fuzz.log; exit 1; })
echo "Fuzz run: $(grep -oE 'number_of_executed_units: *[0-9]+' build-fuzz/fuzz.log | grep -oE '[0-9]+$') inputs, no report"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINDOVAR_WERROR=ON \
  -DLINDOVAR_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
cd build
status=0
ctest -j "$jobs" --output-on-failure --timeout 900 2>&1 | tee ctest.log || status=$?
# The summary ends the output.
summary=$(summary_of ctest.log)
if [ -n "$summary" ] && [ "$(tail -n 1 ctest.log)" != "$summary" ]; then echo "$summary"; fi
exit "$status"
