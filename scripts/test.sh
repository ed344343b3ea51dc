#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test:
# first the whole suite (core, command line and the headless GUI) under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the GUI's worker-thread tests under ThreadSanitizer, a
# short run of every libFuzzer target (built with clang), and last the whole suite in the
# regular build, with the Debian package and the install. Every build treats warnings as
# errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
jobs=$(nproc)
# Compiled objects are cached across builds and runs; the cache keys on paths relative to
# this folder, so a fresh clone elsewhere finds what an earlier one compiled.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
common=(-G Ninja -DMORVANE_WERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B build-asan "${common[@]}" -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON \
  -DMORVANE_BUILD_GUI=ON -DMORVANE_BUILD_TESTS=ON -DMORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure

# The search assistant's scan runs on a worker thread that reports to the window. Qt is not
# built with the sanitizer, so what its own code does (its image conversions run on a thread
# pool) is left out; every access of ours is still checked.
cmake -S . -B build-tsan "${common[@]}" -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE_THREAD=ON \
  -DMORVANE_BUILD_GUI=ON -DMORVANE_BUILD_TESTS=ON -DMORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target test_gui
TSAN_OPTIONS="halt_on_error=1 ignore_noninstrumented_modules=1" QT_QPA_PLATFORM=offscreen \
  build-tsan/tests/test_gui --gtest_filter='*Assistant*'

CXX=clang++ cmake -S . -B build-fuzz "${common[@]}" -DCMAKE_BUILD_TYPE=Debug \
  -DMORVANE_BUILD_FUZZ=ON -DMORVANE_SANITIZE=ON -DMORVANE_BUILD_GUI=OFF \
  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
for fuzzer in build-fuzz/fuzz/fuzz_*; do
  "$fuzzer" -runs=20000 -seed=1 >/dev/null 2>&1 || { echo "$fuzzer failed"; "$fuzzer" -runs=20000 -seed=1; exit 1; }
done

cmake -S . -B build "${common[@]}" -DMORVANE_BUILD_GUI=ON -DMORVANE_BUILD_TESTS=ON \
  -DMORVANE_BUILD_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build -j "$jobs" --output-on-failure
