#!/bin/sh
# Remakes the starter wheel text files in data/wheels with wheelcovergen.
#   wheels/tools/make-starter-wheels.sh BUILD_DIR [SECONDS]
set -eu
build=$1
seconds=${2:-5}
here=$(cd "$(dirname "$0")/../.." && pwd)
out=$here/data/wheels
cmake --build "$build" --target wheelcovergen
gen=$build/wheels/wheelcovergen
for n in 7 8; do "$gen" full $n > "$out/Full-6-$n.txt"; done
for n in 9 10 11 12; do "$gen" 3if3 $n "$seconds" > "$out/3if3-6-$n.txt"; done
for n in 9 10 11 12 13 14 15 16 17 18 19 20; do "$gen" 3if6 $n "$seconds" > "$out/3if6-6-$n.txt"; done
for n in 9 10 11 12 13 14 15 16; do "$gen" 4if6 $n "$seconds" > "$out/4if6-6-$n.txt"; done
