#!/usr/bin/env bash
# Sets up, builds and runs every test: once with warnings as errors (build/),
# then again with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/).
# Benchmarks are built but not run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="$(nproc)"

bash scripts/setup.sh

run_suite() {
  local dir="$1"
  shift
  # The default build type: the same flags as every developer's own build, so
  # CI's warnings are the ones they saw.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE= -DGAME_WERROR=ON "$@"
  ninja -C "$dir" -j "$jobs"
  # A virtual X server of its own, so the window tests run the same with or
  # without a desktop and never open a window on it.
  (cd "$dir" && xvfb-run -a ctest --output-on-failure -j "$jobs")
}

echo "== tests =="
run_suite build

echo "== tests with sanitizers =="
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite build-asan -DGAME_SANITIZE=ON

echo "all tests passed"
