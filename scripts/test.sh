#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the core and
# command-line tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# whole suite (core, command line and the headless GUI) in the regular build. Every build
# treats warnings as errors; the libFuzzer targets are built with clang and given a short run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON \
  -DMORVANE_BUILD_GUI=OFF -DMORVANE_BUILD_TESTS=ON -DMORVANE_BUILD_BENCH=OFF -DMORVANE_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVANE_BUILD_FUZZ=ON \
  -DMORVANE_SANITIZE=ON -DMORVANE_BUILD_GUI=OFF -DMORVANE_BUILD_TESTS=OFF -DMORVANE_BUILD_BENCH=OFF \
  -DMORVANE_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs"
for fuzzer in build-fuzz/fuzz/fuzz_*; do
  "$fuzzer" -runs=20000 -seed=1 >/dev/null 2>&1 || { echo "$fuzzer failed"; "$fuzzer" -runs=20000 -seed=1; exit 1; }
done

cmake -S . -B build -G Ninja -DMORVANE_BUILD_GUI=ON -DMORVANE_BUILD_TESTS=ON \
  -DMORVANE_BUILD_BENCH=ON -DMORVANE_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build -j "$jobs" --output-on-failure
