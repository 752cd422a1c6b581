#!/usr/bin/env python3
"""Checks that the tables of "Which model to trust where" in docs/GUIDE.md are the ones
docs/model_deviations.py prints for the built programs now.

Every table of that section (its lines that start with "|") must equal, line for line
and in the same order, the tables the script prints; on a difference the unified diff
(- guide, + programs) is printed and the exit status is 1.

Usage:  python3 tests/docs/check_guide_tables.py BIN_DIR [GUIDE] [SCRIPT]
Standard library only.
"""

import difflib
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
SECTION = '## Which model to trust where'


def tables(lines):
    """The tables among the lines: each a list of consecutive lines starting with '|'."""
    found, current = [], []
    for line in lines:
        if line.startswith('|'):
            current.append(line.rstrip('\n'))
        elif current:
            found.append(current)
            current = []
    if current:
        found.append(current)
    return found


def guide_tables(guide):
    with open(guide, encoding='utf-8') as f:
        text = f.read()
    start = text.find('\n' + SECTION + '\n')
    if start < 0:
        sys.exit('%s: no section "%s"' % (guide, SECTION))
    end = text.find('\n## ', start + 1)
    return tables(text[start:end if end >= 0 else len(text)].splitlines())


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bin_dir = sys.argv[1]
    guide = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, 'docs', 'GUIDE.md')
    script = sys.argv[3] if len(sys.argv) > 3 else os.path.join(ROOT, 'docs',
                                                                'model_deviations.py')
    done = subprocess.run([sys.executable, script, bin_dir], capture_output=True,
                          encoding='utf-8')
    if done.returncode != 0:
        print(done.stdout + done.stderr)
        print('%s exited with status %d' % (script, done.returncode))
        return 1
    want = guide_tables(guide)
    have = tables(done.stdout.splitlines())
    if not have:
        print('%s printed no table' % script)
        return 1
    flat_want = [line for t in want for line in t + ['']]
    flat_have = [line for t in have for line in t + ['']]
    if flat_want == flat_have:
        print('%d tables of %s agree with the programs' % (len(want), os.path.basename(guide)))
        return 0
    print('The tables of "%s" in %s differ from what the programs print now'
          % (SECTION[3:], guide))
    print('(- guide, + output of %s %s); paste its output into the guide after a deliberate'
          ' change of a model:' % (os.path.basename(script), bin_dir))
    sys.stdout.writelines(difflib.unified_diff([l + '\n' for l in flat_want],
                                               [l + '\n' for l in flat_have],
                                               'GUIDE.md', 'model_deviations.py'))
    return 1


if __name__ == '__main__':
    sys.exit(main())
