#!/usr/bin/env bash
# Writes the expected transcript (.out) and exit status (.rc, only when not 0) of console
# cases from the programs as they are built now. Run it after a deliberate change of a
# dialogue or a new case, then read every changed line with `git diff` before committing:
# a recorded transcript is only as right as the program that wrote it.
# usage: tests/console/record.sh BUILD_DIR PROGRAM [CASE...]
#   e.g. tests/console/record.sh build Didad18 end_of_input
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR PROGRAM [CASE...]" >&2
  exit 2
fi
build=$1 program=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
dir=$here/$program
exe=$build/bin/$program
[ -x "$exe" ] || { echo "no program $exe: build first" >&2; exit 2; }
[ -d "$dir" ] || mkdir -p "$dir"
cases=("$@")
if [ ${#cases[@]} -eq 0 ]; then
  for input in "$dir"/*.in; do
    [ -e "$input" ] && cases+=("$(basename "$input" .in)")
  done
fi
for case in "${cases[@]}"; do
  input=$dir/$case.in
  [ -f "$input" ] || { echo "no answer file $input" >&2; exit 2; }
  timeout 20 "$exe" <"$input" >"$dir/$case.out" 2>/dev/null
  rc=$?
  if [ "$rc" -eq 0 ]; then
    rm -f "$dir/$case.rc"
  else
    echo "$rc" >"$dir/$case.rc"
  fi
  echo "$program/$case: exit status $rc"
done
