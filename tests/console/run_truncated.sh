#!/usr/bin/env bash
# Feeds a program every line-truncation of a complete dialogue: each run must end by itself within a second (or the
# given number of seconds, for the slower sanitizer builds), with status 1 and the closing lines as the last output.
# usage: run_truncated.sh PROGRAM ANSWERS [SECONDS]
set -u
program=$1 answers=$2 limit=${3:-1}
lines=$(wc -l <"$answers")
cut=$(mktemp) out=$(mktemp)
trap 'rm -f "$cut" "$out"' EXIT
fail=0
check() {   # $1: description of the cut
  timeout "$limit" "$program" <"$cut" >"$out" 2>/dev/null
  local rc=$?
  if [ "$rc" -ne 1 ]; then
    echo "$1: exit status $rc, expected 1 (124 means it did not end within $limit s)"
    fail=1
  elif last=$(tail -c 15 "$out") && [ "${last: -14}" != "End of program" ]; then   # a final line break may follow
    echo "$1: output does not end with the closing lines"
    fail=1
  fi
}
for ((k = 0; k < lines; k++)); do
  head -n "$k" "$answers" >"$cut"
  check "first $k lines"
done
exit $fail
