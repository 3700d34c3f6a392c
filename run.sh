#!/usr/bin/env bash
# Sets up the machine, builds the trainer and its sample installation, and starts the trainer on
# it. Extra arguments go to the program (for example --no-browser).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"

./scripts/setup

build="$root/build/release"
# The same unity batches as ./test.sh's build, so the files compiled together here are the ones
# the tests prove (and the build takes half the processor time it takes file by file); that every
# file also compiles on its own is a test of its own (Build.EveryFileCompilesAlone).
./scripts/configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRO_TESTS=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >/dev/null
cmake --build "$build" -j"$(nproc)"

# The real tasks' office documents are made by the office itself, then laid into the sample.
# Without LibreOffice the trainer still starts; the office tasks then have no files.
fixtures="$root/build/office-fixtures"
if [ -x /usr/lib/libreoffice/program/soffice.bin ]; then
  cmake -DPYTHON=/usr/bin/python3 -DDRIVER="$root/tests/support/office_fixtures.py" \
    -DSCRIPTS="$root/tests/fixtures/office" -DOUT="$fixtures" -DSTAMP="$fixtures.stamp" \
    -P "$root/tests/support/WriteOfficeFixtures.cmake" ||
    echo "run.sh: the office documents could not be written" >&2
else
  echo "run.sh: LibreOffice is not installed (scripts/setup installs it)" >&2
fi
# The sample is written over the last one, so the learner's records in it are kept.
sample="$root/build/sample"
"$build/tools/content/vestro-content" sample "$sample"
for tree in "$fixtures"/*/install; do
  if [ -d "$tree" ]; then cp -r "$tree"/. "$sample"/; fi
done
missing=()
for folder in word2003_0{1..5} ppt2003_0{1..5} excel2003_0{1..5}; do
  if [ ! -d "$sample/db/SRC/$folder" ]; then missing+=("$folder"); fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "run.sh: these office tasks have no files: ${missing[*]}" >&2
fi
exec "$build/app/vestro" --home "$sample" "$@"
