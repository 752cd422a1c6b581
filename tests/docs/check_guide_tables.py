#!/usr/bin/env python3
"""Checks that the tables and the figures of the prose in README.md, docs/GUIDE.md and
docs/ENGINE.md are the ones docs/model_deviations.py prints for the built programs now.

Every table of the guide's section "Which model to trust where" (its lines that start
with "|") must equal, line for line and in the same order, the tables the script prints.
Every figure the script prints, a line

    figure NAME [DOCUMENT, DOCUMENT]: TEXT

must stand in each document it names (a path from the top of the source tree) as TEXT,
line breaks and runs of blanks of the document read as one blank, and at a digit
boundary: where TEXT begins or ends with a digit, the document's number must not go on
(no digit, decimal point or exponent before or after it). So "against 31.34" does not
stand in "against 31.349" nor "5.4 %" in "15.4 %". Nor may TEXT stand anywhere in the
document as a part of a longer number. On a difference the unified diff of the tables
(- guide, + programs) is printed, and for each figure missing the phrase as the document
holds it (its numbers read as any number) beside the one the programs give; the exit
status is 1.

The check checks itself: first on a table of cases, then on every figure that stands,
that a digit appended to any of its numbers in the document (or put before it, where
TEXT begins with a digit) makes the figure fail. A document that holds a phrase twice
fails this too, since a change of one copy would go unseen.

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


# A number of the documents or of a figure: sign, digits with a decimal point, exponent.
NUMBER = re.compile(r'[-+]?(?:\d+(?:[.,]\d+)*|\.\d+)(?:[eE][-+]?\d+)?')
# What carries a number on before or after a match: a digit, a decimal point or a
# thousands' comma next to a digit, an exponent.
GOES_ON_BEFORE = re.compile(r'(?:\d|\d[.,]|[-+.])$')
GOES_ON_AFTER = re.compile(r'^(?:\d|[.,]\d|[eE][-+]?\d)')


def occurrences(text, document):
    """(start, whole) of each place where text stands in document: whole is False where a
    number of the document goes on beyond the text's first or last digit."""
    found, start = [], document.find(text)
    while start >= 0:
        end = start + len(text)
        whole = not ((text[0].isdigit() or text[0] == '.')
                     and GOES_ON_BEFORE.search(document[max(start - 2, 0):start])
                     or text[-1].isdigit() and GOES_ON_AFTER.match(document[end:end + 3]))
        found.append((start, whole))
        start = document.find(text, start + 1)
    return found


def stands(text, document):
    """Whether text stands in document at a digit boundary and nowhere as a part of a
    longer number."""
    places = occurrences(text, document)
    return bool(places) and all(whole for _, whole in places)


def as_held(text, document):
    """The phrase of the document that reads as text with other numbers, or None."""
    pattern = ''
    last = 0
    for number in NUMBER.finditer(text):
        pattern += re.escape(text[last:number.start()]) + NUMBER.pattern
        last = number.end()
    found = re.search(pattern + re.escape(text[last:]), document)
    return found.group(0) if found else None


# (figure, document, whether it stands): the boundaries the check keeps.
CASES = [
    ('against 31.34', 'water, against 31.34 (a vapour', True),
    ('against 31.34', 'water, against 31.349 (a vapour', False),
    ('against 31.34', 'against 31.34.', True),
    ('against 31.34', 'against 31.34, and', True),
    ('against 31.34', 'against 31.34e-3', False),
    ('5.4 %', 'within 5.4 %', True),
    ('5.4 %', 'within 15.4 %', False),
    ('5.4 %', 'within 0.5.4 %', False),
    ('5.4 %', 'within -5.4 %', False),
    ('1 CPU-s', '1,041 CPU-s', False),
    ('up to 801', 'up to 801 C', True),
    ('up to 801', 'up to 8010', False),
    ('at 6.1235 MPa', 'at 6.1235 MPa here, at 6.12357 MPa there', True),
    ('up to 6.1', 'up to 6.1 there, up to 6.12 here', False),
]


def mutations(text, document):
    """The document with a digit appended to one number of one place of text, or put
    before the first number where text begins with it, for every number and place."""
    for start, _ in occurrences(text, document):
        for number in NUMBER.finditer(text):
            end = start + number.end()
            yield document[:end] + '7' + document[end:]
        if text[0].isdigit():
            yield document[:start] + '1' + document[start:]


def self_check():
    """Failures of the boundary cases, as lines."""
    return ['  "%s" in "%s" should %sstand' % (t, d, '' if want else 'not ')
            for t, d, want in CASES if stands(t, d) != want]


def check_figures(guide, output, script):
    figures = [FIGURE.match(line) for line in output.splitlines()]
    figures = [f for f in figures if f]
    if not figures:
        print('%s printed no figure' % script)
        return False
    texts = {}
    missing, uncaught = [], []
    for f in figures:
        name, text = f.group(1), blanks(f.group(3))
        for doc in (d.strip() for d in f.group(2).split(',')):
            path = guide if doc == 'docs/GUIDE.md' else os.path.join(ROOT, doc)
            if path not in texts:
                with open(path, encoding='utf-8') as g:
                    texts[path] = blanks(g.read())
            if not stands(text, texts[path]):
                missing.append((doc, name, text, as_held(text, texts[path])))
            elif any(stands(text, m) for m in mutations(text, texts[path])):
                uncaught.append((doc, name, text))
    if missing:
        print('Figures that the programs give now and a document does not hold '
              '(write them in as printed, or change the phrase in %s):'
              % os.path.basename(script))
        for doc, name, text, held in missing:
            print('  %s, %s:\n    programs: %s\n    document: %s'
                  % (doc, name, text, held or '(no phrase of this form)'))
    if uncaught:
        print('Figures whose change of a digit the check would not see:')
        for doc, name, text in uncaught:
            print('  %s, %s: %s' % (doc, name, text))
    if missing or uncaught:
        return False
    print('%d figures stand in %s' % (len(figures), ', '.join(
        sorted(os.path.relpath(p, ROOT) for p in texts))))
    return True


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    failed = self_check()
    if failed:
        print('The check of the figures fails its own cases:')
        print('\n'.join(failed))
        return 1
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
