#!/usr/bin/env bash
# Sets up the machine, builds the trainer and its sample installation, and starts the trainer on
# it. Extra arguments go to the program (for example --no-browser).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"

./scripts/setup

build="$root/build/release"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRO_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

# The real tasks' office documents are made by the office itself, then laid into the sample.
fixtures="$root/build/office-fixtures"
cmake -DPYTHON=/usr/bin/python3 -DDRIVER="$root/tests/support/office_fixtures.py" \
  -DSCRIPTS="$root/tests/fixtures/office" -DOUT="$fixtures" -DSTAMP="$fixtures.stamp" \
  -P "$root/tests/support/WriteOfficeFixtures.cmake"
# The sample is written over the last one, so the learner's records in it are kept.
sample="$root/build/sample"
"$build/tools/content/vestro-content" sample "$sample"
for tree in "$fixtures"/*/install; do
  if [ -d "$tree" ]; then cp -r "$tree"/. "$sample"/; fi
done
exec "$build/app/vestro" --home "$sample" "$@"
