#!/bin/sh
# Makes the supplied wheels in data/wheels better where it can, then checks every one exhaustively.
#
#   wheelsearch/make-library.sh BUILD_DIR [EFFORT [KIND...]]
#
# Each cell gets the best wheel of every method (wheelsearch-tool make): an exact design or a combination of
# the library's smaller wheels at once, then the search from the smallest of those and of the wheel already
# in data/wheels. A cell's file is replaced only by a wheel of fewer lines, so a run never makes the library
# worse, and one that ends early leaves it sound. A wheel at its best known size (data/covering-records.tsv)
# gets no search.
#
# EFFORT (default 3) scales each search's step budget, about that many seconds a thread for a wheel of
# 15 numbers and more for larger ones; 0 takes the constructions alone. The budgets are steps, not seconds,
# and the seeds are fixed, so the same sources and library make the same files under any load. KIND limits the
# run to the kinds named ("3if3-6", "2if5-5"). Cells are made in order of N, and for each N the 5-number lines
# first, so that a cell can build on every smaller one. Figures of every cell go to BUILD_DIR/make-library.log
# (name, lines, lines before, record, bound, seconds, method). WHEELS (default data/wheels) is the folder
# made; FROM (default 7) the first N made, to go on with a run that was stopped; THREADS (default 1) the
# threads of a search; SYMMETRIC_STEPS (default none) first anneals that many steps under each group worth
# trying (wheelsearch-tool --symmetric-steps). The searches run niced, as the machine may be shared.
set -eu
build=$1
effort=${2:-3}
[ $# -ge 2 ] && shift 2 || shift $#
only=" $* "
here=$(cd "$(dirname "$0")/.." && pwd)
out=${WHEELS:-$here/data/wheels}
records=$here/data/covering-records.tsv
log=$build/make-library.log
threads=${THREADS:-1}
cmake --build "$build" --target wheelsearch-tool
tool=$build/wheelsearch/wheelsearch-tool

if [ "$only" = "  " ] || [ "${only#* Full-6 }" != "$only" ]; then
    for n in 7 8 9 10 11 12; do
        "$tool" full "$n" 6 --out "$out/Full-6-$n.txt"
    done
fi

# Kinds as "line size:t:m:last N", each for N from 7 up to its last N: about where the wheels pass two thousand
# lines, or, for the lotto kinds of smaller wheels, the largest boards of the common games.
kinds="5:2:5:50 5:3:3:45 5:3:4:50 5:3:5:50 5:4:4:23 5:4:5:27
6:2:5:60 6:2:6:60 6:3:3:60 6:3:4:60 6:3:5:49 6:3:6:49 6:4:4:30 6:4:5:32 6:4:6:36 6:5:5:18 6:5:6:21"
n=${FROM:-7}
while [ "$n" -le 60 ]; do
    scale=$(awk -v e="$effort" -v n="$n" 'BEGIN { printf "%.3f", e * (0.5 + n / 30) }')
    for kind in $kinds; do
        k=${kind%%:*}
        rest=${kind#*:}
        t=${rest%%:*}
        rest=${rest#*:}
        m=${rest%%:*}
        last=${rest#*:}
        [ "$n" -le "$last" ] || continue
        [ "$m" -le "$n" ] || continue
        [ "$only" = "  " ] || [ "${only#* ${t}if${m}-$k }" != "$only" ] || continue
        nice -n 10 "$tool" make "$n" "$k" "$t" "$m" --effort "$scale" --seed 1 --threads "$threads" \
            ${SYMMETRIC_STEPS:+--symmetric-steps "$SYMMETRIC_STEPS"} \
            --library "$out" --records "$records" --keep --out "$out/${t}if${m}-$k-$n.txt" | tee -a "$log"
    done
    n=$((n + 1))
done

# Every file once more, by the exhaustive check alone.
for file in "$out"/*.txt; do
    name=$(basename "$file" .txt)
    case $name in
    Full-*) continue ;;
    esac
    guarantee=${name%%-*}
    numbers=${name##*-}
    "$tool" check "$file" "$numbers" "${guarantee%if*}" "${guarantee#*if}"
done
