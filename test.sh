#!/usr/bin/env bash
# Sets up the machine, checks that the project's libraries link no circle, builds the test
# configuration (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test. Exits
# non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"

./scripts/setup

build="$root/build/test"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVESTRO_SANITIZE=ON -DVESTRO_TESTS=ON \
  --graphviz="$build/link-graph/graph.dot" >/dev/null
# No library of the project may link one that links it back (docs/ARCHITECTURE.md).
cmake -DGRAPH="$build/link-graph/graph.dot" -P cmake/CheckLinkCycles.cmake
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300
