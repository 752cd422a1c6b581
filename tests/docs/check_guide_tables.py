#!/usr/bin/env python3
"""Checks that the tables and the figures of the prose in README.md, docs/GUIDE.md and
docs/ENGINE.md are the ones docs/model_deviations.py prints for the built programs now.

Every table of the guide's section "Which model to trust where" (its lines that start
with "|") must equal, line for line and in the same order, the tables the script prints.
Every figure the script prints, a line

    figure NAME [DOCUMENT, DOCUMENT]: TEXT

must stand in each document it names (a path from the top of the source tree) as TEXT,
line breaks and runs of blanks of the document read as one blank. On a difference the
unified diff of the tables (- guide, + programs) and the figures missing are printed and
the exit status is 1.

Usage:  python3 tests/docs/check_guide_tables.py BIN_DIR [GUIDE] [SCRIPT]
Standard library only.
"""

import difflib
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
SECTION = '## Which model to trust where'
FIGURE = re.compile(r'^figure (\S+) \[([^\]]*)\]: (.*)$')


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


def blanks(text):
    return ' '.join(text.split())


def check_tables(guide, output, script, bin_dir):
    want = guide_tables(guide)
    have = tables(output.splitlines())
    if not have:
        print('%s printed no table' % script)
        return False
    flat_want = [line for t in want for line in t + ['']]
    flat_have = [line for t in have for line in t + ['']]
    if flat_want == flat_have:
        print('%d tables of %s agree with the programs' % (len(want), os.path.basename(guide)))
        return True
    print('The tables of "%s" in %s differ from what the programs print now'
          % (SECTION[3:], guide))
    print('(- guide, + output of %s %s); paste its output into the guide after a deliberate'
          ' change of a model:' % (os.path.basename(script), bin_dir))
    sys.stdout.writelines(difflib.unified_diff([l + '\n' for l in flat_want],
                                               [l + '\n' for l in flat_have],
                                               'GUIDE.md', 'model_deviations.py'))
    return False


def check_figures(guide, output, script):
    figures = [FIGURE.match(line) for line in output.splitlines()]
    figures = [f for f in figures if f]
    if not figures:
        print('%s printed no figure' % script)
        return False
    texts = {}
    missing = 0
    for f in figures:
        name, text = f.group(1), blanks(f.group(3))
        for doc in (d.strip() for d in f.group(2).split(',')):
            path = guide if doc == 'docs/GUIDE.md' else os.path.join(ROOT, doc)
            if path not in texts:
                with open(path, encoding='utf-8') as g:
                    texts[path] = blanks(g.read())
            if text not in texts[path]:
                if not missing:
                    print('Figures that the programs give now and a document does not hold '
                          '(write them in as printed, or change the phrase in %s):'
                          % os.path.basename(script))
                missing += 1
                print('  %s, %s: %s' % (doc, name, text))
    if missing:
        return False
    print('%d figures stand in %s' % (len(figures), ', '.join(
        sorted(os.path.relpath(p, ROOT) for p in texts))))
    return True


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
    tables_agree = check_tables(guide, done.stdout, script, bin_dir)
    figures_stand = check_figures(guide, done.stdout, script)
    return 0 if tables_agree and figures_stand else 1


if __name__ == '__main__':
    sys.exit(main())
