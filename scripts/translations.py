#!/usr/bin/env python3
"""The program's Hebrew and Arabic texts: lang/bendwright_he.ts and lang/bendwright_ar.ts.

  translations.py check
      Runs lupdate over src/ into copies of the .ts files and fails on anything a user would see in
      English or see translated two ways: unfinished or empty translations, translations of texts that
      are gone from the sources, a text translated differently in two windows without a disambiguation
      or translator comment, a term translated otherwise than in docs/translation-glossary.tsv, and
      .ts files that differ from what the update target writes. The real .ts files are not touched.
  translations.py set CONTEXT SOURCE --he TEXT --ar TEXT [--disambiguation D]
      Adds or changes one message in both files.
  translations.py rename-context OLD NEW
      Renames a context (a class renamed in the sources) in both files, keeping its translations.
  translations.py prune
      Updates both files from the sources, then removes the translations of texts gone from them.
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = {"he": "Hebrew", "ar": "Arabic"}
TS_FILES = {code: ROOT / "lang" / f"bendwright_{code}.ts" for code in LANGUAGES}
GLOSSARY = ROOT / "docs" / "translation-glossary.tsv"
# Must match the OPTIONS of qt_add_lupdate in CMakeLists.txt.
LUPDATE_OPTIONS = ["-locations", "none", "-extensions", "cpp,h", "-I", "src"]


def find_tool(tool: str) -> str:
    for name in (tool, tool + "6", tool + "-qt6"):
        found = shutil.which(name)
        if found:
            return found
    fallback = Path("/usr/lib/qt6/bin") / tool
    if fallback.exists():
        return str(fallback)
    sys.exit(f"{tool} not found: put Qt's bin directory on PATH")


def run(cmd) -> None:
    done = subprocess.run(cmd, cwd=ROOT, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{Path(cmd[0]).name} failed:\n{done.stdout}{done.stderr}")


def run_lupdate(ts_files) -> None:
    run([find_tool("lupdate"), *LUPDATE_OPTIONS, "src", "-ts", *map(str, ts_files)])


# --- reading and writing .ts files -----------------------------------------------------------------


def parse(path: Path) -> ET.ElementTree:
    return ET.parse(path)


def write(tree: ET.ElementTree, path: Path) -> None:
    """Writes the file, then lets lconvert lay it out as lupdate does, so diffs stay small."""
    body = ET.tostring(tree.getroot(), encoding="unicode")
    path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")
    run([find_tool("lconvert"), "-i", str(path), "-o", str(path)])


Message = collections.namedtuple("Message", "context source disambiguation comment translation state")


def messages(tree: ET.ElementTree):
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name") or ""
        for msg in ctx.iter("message"):
            tr = msg.find("translation")
            yield Message(
                name,
                msg.findtext("source") or "",
                msg.findtext("comment") or "",
                msg.findtext("extracomment") or "",  # a //: comment in the sources
                (tr.text or "") if tr is not None else "",
                (tr.get("type") or "") if tr is not None else "unfinished",
            )


# --- the glossary ----------------------------------------------------------------------------------


def normalise(text: str) -> str:
    """A term as a caption, a column header or a label shows it: no accelerator, no trailing colon."""
    text = text.replace("&", "")
    text = re.sub(r"[\s:.!]+$", "", text.strip())
    return re.sub(r"\s+", " ", text).casefold()  # (casefold leaves Hebrew and Arabic as they are)


def read_glossary():
    """normalised English -> {"he": ..., "ar": ..., "english": ...}"""
    terms = {}
    if not GLOSSARY.exists():
        return terms
    for number, line in enumerate(GLOSSARY.read_text(encoding="utf-8").splitlines(), 1):
        if number == 1 or not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) < 3 or not all(c.strip() for c in cells[:3]):
            sys.exit(f"{GLOSSARY.relative_to(ROOT)}:{number}: expected English, Hebrew, Arabic, note")
        terms[normalise(cells[0])] = {"he": cells[1], "ar": cells[2], "english": cells[0]}
    return terms


# --- check -----------------------------------------------------------------------------------------


def problems_of(code: str, tree: ET.ElementTree, glossary) -> list:
    language = LANGUAGES[code]
    found = []
    translated = collections.defaultdict(lambda: collections.defaultdict(list))
    for m in messages(tree):
        where = f"{language}: [{m.context}] {m.source!r}" + (f" ({m.disambiguation})" if m.disambiguation else "")
        if m.state in ("vanished", "obsolete"):
            found.append(f"{where}: the text is no longer in the sources (run `translations.py prune`)")
            continue
        if m.state == "unfinished" or not m.translation.strip():
            found.append(f"{where}: not translated")
            continue
        term = glossary.get(normalise(m.source))
        if m.translation == m.source and re.search(r"[A-Za-z]", m.source):
            # Deliberate only when the glossary or a comment on the message says it stays in English.
            kept = (term is not None and term[code] == term["english"]) or "English" in m.comment
            if not kept:
                found.append(f"{where}: left in English")
        if m.disambiguation or m.comment:
            continue  # a different meaning, said so in the sources
        translated[m.source][normalise(m.translation)].append(m.context)
        if term is not None and normalise(m.translation) != normalise(term[code]):
            found.append(f"{where}: {m.translation!r}, the glossary says {term[code]!r}")
    for source, by_text in translated.items():
        if len(by_text) > 1:
            ways = "; ".join(f"{text!r} in {', '.join(ctxs)}" for text, ctxs in by_text.items())
            found.append(f"{language}: {source!r} is translated differently: {ways}")
    return found


def check() -> int:
    glossary = read_glossary()
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        copies = {}
        for code, path in TS_FILES.items():
            copies[code] = Path(tmp) / path.name
            shutil.copyfile(path, copies[code])
        run_lupdate(copies.values())
        for code, path in TS_FILES.items():
            problems += problems_of(code, parse(copies[code]), glossary)
            if copies[code].read_bytes() != path.read_bytes():
                problems.append(
                    f"{path.relative_to(ROOT)} is not what the update target writes: run "
                    "`cmake --build build --target update_translations` and commit the result"
                )
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} translation problem(s)", file=sys.stderr)
        return 1
    print("translations: all texts translated, no conflicts")
    return 0


# --- set, rename-context, prune --------------------------------------------------------------------


def find_context(root, name: str, create: bool):
    for ctx in root.iter("context"):
        if ctx.findtext("name") == name:
            return ctx
    if not create:
        return None
    contexts = list(root.iter("context"))
    ctx = ET.Element("context")
    ET.SubElement(ctx, "name").text = name
    # lupdate keeps contexts sorted by name; insert where it would.
    index = next((i for i, c in enumerate(contexts) if (c.findtext("name") or "") > name), len(contexts))
    root.insert(list(root).index(contexts[index]) if index < len(contexts) else len(root), ctx)
    return ctx


def set_message(args) -> int:
    for code, path in TS_FILES.items():
        text = getattr(args, code)
        tree = parse(path)
        ctx = find_context(tree.getroot(), args.context, create=True)
        target = None
        for msg in ctx.iter("message"):
            if msg.findtext("source") == args.source and (msg.findtext("comment") or "") == args.disambiguation:
                target = msg
                break
        if target is None:
            target = ET.SubElement(ctx, "message")
            ET.SubElement(target, "source").text = args.source
            if args.disambiguation:
                ET.SubElement(target, "comment").text = args.disambiguation
            ET.SubElement(target, "translation")
        tr = target.find("translation")
        tr.text = text
        tr.attrib.pop("type", None)
        write(tree, path)
    print(f"set [{args.context}] {args.source!r} in {', '.join(LANGUAGES.values())}")
    return 0


def rename_context(args) -> int:
    for path in TS_FILES.values():
        tree = parse(path)
        root = tree.getroot()
        old = find_context(root, args.old, create=False)
        if old is None:
            sys.exit(f"{path.relative_to(ROOT)}: no context {args.old}")
        new = find_context(root, args.new, create=False)
        if new is None:
            old.find("name").text = args.new
            root.remove(old)
            new = find_context(root, args.new, create=True)
            root.remove(new)
            contexts = list(root.iter("context"))
            index = next((i for i, c in enumerate(contexts) if (c.findtext("name") or "") > args.new), None)
            root.insert(list(root).index(contexts[index]) if index is not None else len(root), old)
        else:  # the texts move into a context that exists already
            for msg in list(old.iter("message")):
                new.append(msg)
            root.remove(old)
        write(tree, path)
    print(f"renamed context {args.old} to {args.new}; run the update target, then check")
    return 0


def prune(_args) -> int:
    run_lupdate(TS_FILES.values())  # as the update target: marks what is gone from the sources
    removed = 0
    for path in TS_FILES.values():
        tree = parse(path)
        root = tree.getroot()
        for ctx in list(root.iter("context")):
            for msg in list(ctx.iter("message")):
                if msg.find("translation").get("type") in ("vanished", "obsolete"):
                    ctx.remove(msg)
                    removed += 1
            if ctx.find("message") is None:
                root.remove(ctx)
        write(tree, path)
    print(f"removed {removed} translation(s) of texts no longer in the sources")
    return 0


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    sub.add_parser("check", help="fail on untranslated, stale or conflicting texts")
    s = sub.add_parser("set", help="add or change one message in both languages")
    s.add_argument("context")
    s.add_argument("source")
    s.add_argument("--he", required=True)
    s.add_argument("--ar", required=True)
    s.add_argument("--disambiguation", default="")
    r = sub.add_parser("rename-context", help="rename a context in both files")
    r.add_argument("old")
    r.add_argument("new")
    sub.add_parser("prune", help="drop translations of texts gone from the sources")
    args = parser.parse_args()
    os.chdir(ROOT)
    if args.command == "check":
        return check()
    if args.command == "set":
        return set_message(args)
    if args.command == "rename-context":
        return rename_context(args)
    return prune(args)


if __name__ == "__main__":
    sys.exit(main())
