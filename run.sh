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

sample="$root/build/sample"
"$build/tools/content/vestro-content" sample "$sample"
exec "$build/app/vestro" --home "$sample" "$@"
