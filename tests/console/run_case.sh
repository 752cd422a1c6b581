#!/usr/bin/env bash
# Runs a program on a file of answers and compares its whole standard output, byte for
# byte, with the expected transcript, and its exit status with the expected one. A run
# that spins is stopped after SECONDS of CPU time, a bound that only a hang exceeds.
# usage: run_case.sh PROGRAM ANSWERS EXPECTED_TRANSCRIPT EXPECTED_STATUS [SECONDS]
set -u
program=$1 answers=$2 expected=$3 want_rc=${4:-0} limit=${5:-30}
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
(ulimit -t "$limit"; exec "$program") <"$answers" >"$actual" 2>/dev/null
rc=$?
fail=0
if [ "$rc" -eq 152 ] || [ "$rc" -eq 137 ]; then   # killed at the CPU-time limit (SIGXCPU, or SIGKILL)
  echo "did not end within $limit s of CPU time"
  fail=1
elif [ "$rc" -ne "$want_rc" ]; then
  echo "exit status $rc, expected $want_rc"
  fail=1
fi
if ! cmp -s "$expected" "$actual"; then
  echo "transcript differs from $expected (- expected, + actual; tabs shown as ^I, line ends as \$):"
  diff -u <(cat -A "$expected") <(cat -A "$actual") | head -80
  fail=1
fi
exit $fail
