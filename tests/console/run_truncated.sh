#!/usr/bin/env bash
# Feeds a program every line-truncation of each of its complete dialogues: each cut run must end by itself with
# status 1 and the closing lines as its last output. Cuts that give the program the same input (the dialogues of one
# program share their first answers) are run once.
#
# A program that waits for input that never comes, or never ends, spins: each run is stopped after SECONDS of CPU
# time, a bound that only a hang exceeds, whatever else the machine is doing. Reading from a pipe that has been
# closed cannot block, so CPU time is the whole measure of a run.
# usage: run_truncated.sh PROGRAM SECONDS ANSWERS...
set -u
export LC_ALL=C
program=$1 limit=$2
shift 2
declare -A seen
fail=0 runs=0
cut=$(mktemp) out=$(mktemp)
trap 'rm -f "$cut" "$out"' EXIT
check() {   # $1: the answers given, $2: where they come from
  printf '%s' "$1" >"$cut"
  (ulimit -t "$limit"; exec "$program") <"$cut" >"$out" 2>/dev/null
  local rc=$?
  runs=$((runs + 1))
  if [ "$rc" -eq 152 ] || [ "$rc" -eq 137 ]; then   # killed at the CPU-time limit (SIGXCPU, or SIGKILL)
    echo "$2: did not end within $limit s of CPU time"
    fail=1
  elif [ "$rc" -ne 1 ]; then
    echo "$2: exit status $rc, expected 1"
    fail=1
  elif output=$(<"$out") && [ "${output: -14}" != "End of program" ]; then   # $(<) drops a final line break
    echo "$2: output does not end with the closing lines"
    fail=1
  fi
}
for answers in "$@"; do
  prefix=''
  k=0
  while IFS= read -r line || [ -n "$line" ]; do
    if [ -z "${seen["$prefix."]+x}" ]; then   # the dot keeps the empty prefix a valid key
      seen["$prefix."]=1
      check "$prefix" "$(basename "$answers") cut after $k lines"
    fi
    prefix+="$line"$'\n'
    k=$((k + 1))
  done <"$answers"
done
echo "$runs distinct cuts of $# dialogues"
exit $fail
