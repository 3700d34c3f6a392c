#!/usr/bin/env bash
# Sets up the machine, checks that the project's libraries link no circle and that no screen
# includes another screen's header, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"

./scripts/setup

build="$root/build/test"
# A unity build: each library's and test binary's files are compiled in batches of 16, so the
# standard library's and GoogleTest's headers are read once a batch, not once a file (the build
# takes less than half the CPU it took file by file). ./run.sh builds the program in the same
# batches; Build.EveryFileCompilesAlone proves that every file compiles on its own as well.
./scripts/configure "$build" -DCMAKE_BUILD_TYPE=Debug -DVESTRO_SANITIZE=ON -DVESTRO_TESTS=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  --graphviz="$build/link-graph/graph.dot" >/dev/null
# No library of the project may link one that links it back (docs/ARCHITECTURE.md).
cmake -DGRAPH="$build/link-graph/graph.dot" -P cmake/CheckLinkCycles.cmake
# No screen may include another screen's header: what two screens share lives in a kit below them.
cmake -DSOURCE="$root" -P cmake/CheckScreenIncludes.cmake
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300
