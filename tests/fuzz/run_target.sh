#!/usr/bin/env bash
# Runs one fuzz target:
#   run_target.sh replay TARGET CORPUS WORKDIR          every input of CORPUS once
#   run_target.sh fuzz   TARGET CORPUS WORKDIR SECONDS  fuzzing from CORPUS
# New inputs go to WORKDIR/corpus (CORPUS in the source tree is only read),
# a failing input to WORKDIR/artifacts. Fails when the target fails.
set -u
mode=$1 target=$2 corpus=$3 work=$4 seconds=${5:-60}
name=$(basename "$target")
mkdir -p "$work/corpus" "$work/artifacts" "$corpus"
opts=(-rss_limit_mb=2048 -timeout=25 -max_len=2048 -artifact_prefix="$work/artifacts/"
      -print_final_stats=1)
case $mode in
  replay) "$target" "${opts[@]}" -runs=0 "$corpus" 2>&1 | tee "$work/$mode.log" ;;
  fuzz) "$target" "${opts[@]}" -max_total_time="$seconds" "$work/corpus" "$corpus" 2>&1 |
          tee "$work/$mode.log" ;;
  *) echo "run_target.sh: unknown mode $mode" >&2; exit 2 ;;
esac
rc=${PIPESTATUS[0]}
execs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$work/$mode.log" | grep -Eo '[0-9]+$' | tail -n 1)
echo "numora-fuzz $name $mode: ${execs:-?} executions"
if [ $rc -ne 0 ]; then
  echo "*** $name failed (exit $rc). Inputs kept in $work/artifacts:"
  ls -1 "$work/artifacts" | sed 's/^/***   /'
  echo "*** Reproduce: $target <input>. Once fixed, add the input as a regression case:"
  echo "***   cp $work/artifacts/<input> tests/fuzz/corpus/${name#fuzz_}/"
fi
exit $rc
