#!/usr/bin/env bash
# Times the README's test command as CI runs it on a small machine: a fresh
# clone of the committed HEAD, the compiler cache off, pinned to two cores.
# Prints the wall and processor time of each phase (scripts/run-tests names
# them) and of the whole run, with what the machine was doing.
#
#   tools/scripts/ci_time.sh [-c CORES] [-k] [-o LOG]
#
#   -c CORES  the cores to pin to, as taskset takes them (default 0,1)
#   -k        keep the clone (default: removed at the end)
#   -o LOG    where the run's output goes (default: ci_time.log in the clone's
#             parent folder)
#
# Uncommitted changes are not measured: commit first. The exit status is the
# run's.
set -euo pipefail
cores=0,1
keep=0
log=
while getopts "c:ko:" option; do
  case $option in
    c) cores=$OPTARG ;;
    k) keep=1 ;;
    o) log=$OPTARG ;;
    *) sed -n '2,16p' "$0"; exit 2 ;;
  esac
done

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ci_time.XXXXXX")
clone="$scratch/clone"
[ -n "$log" ] || log="$scratch/ci_time.log"
cleanup() { if ((keep == 0)); then rm -rf "$clone"; fi; }
trap cleanup EXIT

git clone --quiet --no-local "$repo" "$clone"
git -C "$clone" checkout --quiet "$commit"

echo "commit $(git -C "$repo" log -1 --format='%h %s' "$commit")"
echo "machine: $(nproc --all) cores ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')),"\
     "$(awk '{ printf "%.0f", $2 / 1024 / 1024 }' <(grep MemTotal /proc/meminfo)) GiB;"\
     "run pinned to cores $cores; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "output: $log"

start=$(date +%s)
status=0
# Each program's processor time is counted once its parent has waited for
# it, so the shell's `times` after the run is the run's whole processor time.
(cd "$clone" && CCACHE_DISABLE=1 taskset -c "$cores" .ci/run) > "$log" 2>&1 || status=$?
wall=$(($(date +%s) - start))
# `times` must run in this shell: a command substitution is a new shell
# that has waited for nothing.
times > "$scratch/times"
cpu=$(tail -n 1 "$scratch/times" | awk '{ t = 0
  for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); t += p[1] * 60 + p[2] }
  printf "%.0f", t }')

echo
printf '%-16s %10s %14s\n' phase "wall (s)" "processor (s)"
sed -n 's/^phase \(.*\): \([0-9]*\) s wall, \([0-9]*\) s processor$/\1|\2|\3/p' "$log" |
  while IFS='|' read -r name w c; do printf '%-16s %10s %14s\n' "$name" "$w" "$c"; done
printf '%-16s %10s %14s\n' "whole run" "$wall" "$cpu"
printf 'that is %d min %02d s of wall time; load after: %s\n' $((wall / 60)) $((wall % 60)) \
       "$(cut -d' ' -f1-3 /proc/loadavg)"
grep -E " inputs a second" "$log" | sort -t: -k2 -n | head -n 5 | sed 's/^/slowest fuzz targets: /' || true
if ((status != 0)); then
  echo "the run FAILED (status $status); the end of its output:"
  tail -n 40 "$log"
fi
exit "$status"
