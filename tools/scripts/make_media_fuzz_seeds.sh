#!/usr/bin/env bash
# Writes the seed corpora of the media fuzz targets (fuzz/seeds/lzss,
# fuzz/seeds/mem8bit, fuzz/seeds/mrg). Run once by hand after building
# mrgpack (build/asan/mrgpack by default); the output is committed.
set -euo pipefail
cd "$(dirname "$0")/../.."
mrgpack=${MRGPACK:-build/asan/mrgpack}
seeds=fuzz/seeds
mkdir -p "$seeds/lzss" "$seeds/mem8bit" "$seeds/mrg"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# LZSS: two bytes of output capacity, then a stream.
printf '\x40\x00\xffABCDEFGH\x01I' > "$seeds/lzss/literals"
printf '\x40\x00\x01a\xee\xf7' > "$seeds/lzss/overlap"
printf '\x40\x00\x03xy\xee\xff' > "$seeds/lzss/longest"
printf '\x40\x00\x00\x00\x00\xed\xf2' > "$seeds/lzss/initial_window"
printf '\x40\x00\xffABCDEFGH\xff01234567\x0fGHIJ\xfe\xf1' > "$seeds/lzss/window_end"

# Paletted pictures: one, and two after each other.
pic='\x04\x00\x03\x00\xfe\xff\x02\x00\x02\x11\x11\x22\x22\x03\x00\x01\x00\x01\x83\x01\x83\x00'
printf "$pic" > "$seeds/mem8bit/runs"
printf "$pic$pic" > "$seeds/mem8bit/two"
printf '\x02\x00\x01\x00\x00\x00\x00\x00\x00\x01\x00\x07' > "$seeds/mem8bit/cut_palette"

# Archives.
printf 'abc' > "$work/one.dat"
printf 'second entry' > "$work/Two.dat"
printf "$pic" > "$work/bone.pic"
"$mrgpack" "$seeds/mrg/three" "$work/one.dat" "$work/Two.dat" "$work/bone.pic"
"$mrgpack" "$seeds/mrg/packed" -z 0800="$work/Two.dat"
"$mrgpack" "$seeds/mrg/single" x="$work/one.dat"
