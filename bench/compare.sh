#!/usr/bin/env bash
# Compares writing a map with copying the finished tree, at several sizes:
# prints the median time of each, their ratio, the CLI's peak memory and the
# cost per node (or per object).
# Usage: bench/compare.sh [pairs] [program...]: pairs defaults to 5, the
# program to build/terrasow-cli. Given several programs (an older build kept
# aside, say), they take turns within every pair, so that their figures come
# from the same machine in the same minutes; rows are tagged [1], [2], ...
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-5}
shift $(($# > 0 ? 1 : 0))
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(build/terrasow-cli)
for cli in "${programs[@]}"; do
    [ -x "$cli" ] || { echo "$cli: not found; build first: bash scripts/build" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d /var/tmp/terrasow-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# The fixed cost of a run (starting the program, the map's own files) is
# measured on a one-node map and taken off before dividing by nodes or objects,
# so the per-node figures show how the cost grows.
declare -A baselines

# One size: `pairs` times, each program writes the map and the map is copied,
# programs taking turns within each pair so that a machine that speeds up or
# slows down meanwhile treats them alike. Prints a row per program.
run_size() {
    local label=$1 count=$2 unit=$3
    shift 3
    local -A gen=() copy=()
    local k p
    for ((k = 0; k < pairs; k++)); do
        for p in "${!programs[@]}"; do
            rm -rf "$work/map" "$work/copy"
            sync
            local t0 t1 t2
            t0=${EPOCHREALTIME/[.,]/}
            "${programs[$p]}" --quiet --seed 1 --output "$work/map" "$@"
            t1=${EPOCHREALTIME/[.,]/}
            cp -r "$work/map" "$work/copy"
            t2=${EPOCHREALTIME/[.,]/}
            gen[$p]+="$((t1 - t0)) "
            copy[$p]+="$((t2 - t1)) "
        done
    done
    for p in "${!programs[@]}"; do
        local cli=${programs[$p]}
        # Peak memory from a run of its own, so the timing runs carry no wrapper.
        rm -rf "$work/map"
        /usr/bin/time -f %M -o "$work/rss" "$cli" --quiet --seed 1 --output "$work/map" "$@"
        local mem g c bytes
        mem=$(cat "$work/rss")
        g=$(printf '%s\n' ${gen[$p]} | median)
        c=$(printf '%s\n' ${copy[$p]} | median)
        bytes=$(du -sb "$work/map" | cut -f1)
        if [ "$count" -eq 0 ]; then
            baselines[$p]=$g
            continue
        fi
        local tag=""
        [ ${#programs[@]} -eq 1 ] || tag=" [$((p + 1))]"
        awk -v l="$label$tag" -v g="$g" -v c="$c" -v m="$mem" -v n="$count" -v u="$unit" \
            -v b="$bytes" -v base="${baselines[$p]:-0}" 'BEGIN {
            printf "%-26s %6.1f MB  write %6.1f ms  copy %6.1f ms  ratio %4.2f  peak %5.1f MB  %6.1f ns/%s above the fixed cost\n",
                l, b / 1e6, g / 1000, c / 1000, g / c, m / 1024, (g - base) * 1000 / n, u }'
    done
}

if [ ${#programs[@]} -gt 1 ]; then
    for p in "${!programs[@]}"; do
        echo "[$((p + 1))] ${programs[$p]}"
    done
fi
run_size "1 x 1, no objects" 0 node --width 1 --height 1 --rocks 0 --trees 0 --foliage 0
for p in "${!programs[@]}"; do
    tag=""
    [ ${#programs[@]} -eq 1 ] || tag=" [$((p + 1))]"
    echo "fixed cost of a run$tag: $(awk -v b="${baselines[$p]}" 'BEGIN { printf "%.1f", b / 1000 }') ms"
done
run_size "32 x 32" 1024 node --width 32 --height 32
run_size "256 x 256" 65536 node --width 256 --height 256
run_size "256 x 256, natural" 65536 node --width 256 --height 256 --clumping 60 --spacing 3 \
    --clearing 20 --size-variation 30
# Relief 60 with three levels: within 1.5 times the flat map's write time.
run_size "256 x 256, relief 60, 3 levels" 65536 node --width 256 --height 256 --relief 60 \
    --levels 3
run_size "1024 x 64" 65536 node --width 1024 --height 64
run_size "world 8 x 8 of 32 x 32" 65536 node --world 8x8 --width 32 --height 32
run_size "100000 objects, 4 x 4" 100000 object --width 4 --height 4 --rocks 100000 --trees 0 --foliage 0
