#!/usr/bin/env python3
"""Finds SQL in string literals of src/ outside the database layer.

The statements of the shop database live in src/db; the transfer file (src/exchange/TransferFile.cpp)
is a file format of its own and keeps its own. Anywhere else a literal that looks like a statement, or
like a part of one, is reported. Comments and the texts of tr()/translate() (messages for people) are
not looked at.

Usage: check-sql.py [ROOT]   (ROOT defaults to the repository)
"""
import pathlib
import re
import sys

ALLOWED_DIRS = ('src/db/',)
ALLOWED_FILES = ('src/exchange/TransferFile.cpp',)
TRANSLATING = {'tr', 'translate', 'QT_TR_NOOP', 'QT_TRANSLATE_NOOP', 'QT_TR_N_NOOP', 'qsTr', 'qtTrId'}

# Statements, in any letter case: a keyword with what must follow it in SQL, so that a word like
# "select" or "update" in an ordinary text is not taken for a statement. A select list is items (a
# name, a call, a parenthesised expression) separated by commas, and FROM names a table that ends the
# text or is followed by a clause ("from the list" is English).
PARENS = r'\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)'
ITEM = r'(?:[\w."*]+\s*(?:' + PARENS + r')?|' + PARENS + r')(?:\s+AS\s+\w+)?'
TABLE = (r'(?:\(|(?:"\w+"|\w+)(?:\s*(?:$|;|\)|,|%\d)'
         r'|\s+(?:\w+\s+)?(?:WHERE|ORDER|GROUP|LEFT|RIGHT|INNER|CROSS|JOIN|LIMIT|UNION)\b))')
STATEMENTS = re.compile(
    r'''\bSELECT\s+(?:DISTINCT\s+)?''' + ITEM + r'''(?:\s*,\s*''' + ITEM + r''')*\s+FROM\s+''' + TABLE + r'''
      | \bINSERT\s+INTO\s+["\w]
      | \bUPDATE\s+["\w.]+\s+SET\s
      | \bDELETE\s+FROM\s+["\w]
      | \bCREATE\s+(?:TEMP(?:ORARY)?\s+|UNIQUE\s+)?(?:TABLE|INDEX|VIEW|TRIGGER|SCHEMA|SEQUENCE|EXTENSION|DATABASE)\b
      | \bALTER\s+TABLE\s
      | \bDROP\s+(?:TABLE|INDEX|VIEW|TRIGGER|SCHEMA|SEQUENCE)\b
      | \bPRAGMA\s+\w
      | \bSET\s+(?:LOCAL\s+)?search_path\b
    ''', re.IGNORECASE | re.VERBOSE)
# Parts of statements (conditions, sort orders), written in capitals as the project writes SQL, so that
# "and", "where" or "order by" in a sentence do not count.
CLAUSES = re.compile(
    r'''\b(?:WHERE|AND|OR)\s+["\w.]+\s*(?:=|<>|<=|>=|<|>|\bIN\s*\(|\bBETWEEN\b|\bLIKE\b|\bILIKE\b|\bIS\s+(?:NOT\s+)?NULL\b)
      | \b(?:ORDER|GROUP)\s+BY\s+["\w.]+
      | \bCOALESCE\s*\(
    ''', re.VERBOSE)
# A literal that starts with a statement keyword written as SQL is written: in capitals.
STARTS = re.compile(r'^\s*(?:SELECT|INSERT|UPDATE|DELETE|CREATE|ALTER|DROP|PRAGMA|WITH|VACUUM|ANALYZE)\s')

STRING = re.compile(r'(?:u8|u|U|L)?R"([^ ()\\\t\n]{0,16})\(|(?:u8|u|U|L)?"')


def literals(text):
    """Yields (line, text, translating) for each string literal; adjacent literals are joined."""
    i, n, line = 0, len(text), 1
    stack = []       # for each open parenthesis: is it the argument list of a translating call?
    last_ident = ''  # the identifier just before the current position, for calls
    pending = None   # [line, text, translating] of literals not yet ended by other code
    while i < n:
        c = text[i]
        if c == '\n':
            line += 1
            i += 1
            continue
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
            continue
        if text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            line += text.count('\n', i, j)
            i = j
            continue
        m = STRING.match(text, i)
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            start_line = line
            if m.group(1) is not None:  # raw string
                end = ')' + m.group(1) + '"'
                j = text.find(end, m.end())
                j = n if j < 0 else j
                body = text[m.end():j]
                i = j + len(end)
            else:
                j = m.end()
                chars = []
                while j < n and text[j] != '"':
                    if text[j] == '\\' and j + 1 < n:
                        chars.append(text[j:j + 2])
                        j += 2
                        continue
                    if text[j] == '\n':
                        break
                    chars.append(text[j])
                    j += 1
                body = ''.join(chars)
                i = j + 1
            line += body.count('\n')
            # A user-defined suffix (_s) belongs to the literal.
            while i < n and (text[i].isalnum() or text[i] == '_'):
                i += 1
            translating = any(stack)
            if pending is not None:
                pending[1] += body
                pending[2] = pending[2] or translating
            else:
                pending = [start_line, body, translating]
            continue
        if c == "'":  # a character literal
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == '\\' else 1
            i = j + 1
            continue
        if c.isspace():
            i += 1
            continue
        if pending is not None:
            yield tuple(pending)
            pending = None
        if c.isalpha() or c == '_':
            j = i
            while j < n and (text[j].isalnum() or text[j] == '_'):
                j += 1
            last_ident = text[i:j]
            i = j
            continue
        if c == '(':
            stack.append(last_ident in TRANSLATING)
        elif c == ')' and stack:
            stack.pop()
        last_ident = ''
        i += 1
    if pending is not None:
        yield tuple(pending)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = 0
    for path in sorted((root / 'src').rglob('*')):
        if path.suffix not in ('.cpp', '.h') or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        if rel.startswith(ALLOWED_DIRS) or rel in ALLOWED_FILES:
            continue
        for line, body, translating in literals(path.read_text(encoding='utf-8')):
            if translating:
                continue
            if STATEMENTS.search(body) or CLAUSES.search(body) or STARTS.match(body):
                print(f'{rel}:{line}: SQL outside src/db: "{body}"')
                found += 1
    if found:
        print('check-sql: SQL belongs in the repositories of src/db')
        return 1
    print('check-sql: ok')
    return 0


if __name__ == '__main__':
    sys.exit(main())
