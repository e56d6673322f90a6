"""Shared by the fill_*_texts.py scripts: writes Hebrew and Arabic texts into lupdate's .ts files.

`texts` maps an English source, or (source, disambiguation), to (Hebrew, Arabic).
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def fill(path: Path, column: int, texts: dict) -> int:
    tree = ET.parse(path)
    missing = 0
    for msg in tree.iter("message"):
        source = msg.findtext("source") or ""
        comment = msg.findtext("comment") or ""
        tr = msg.find("translation")
        entry = texts.get((source, comment), texts.get(source))
        if entry is not None:
            tr.text = entry[column]
            tr.attrib.pop("type", None)
        elif tr.get("type") == "unfinished" or not (tr.text or "").strip():
            missing += 1
            print(f"{path.name}: no text for {source!r}", file=sys.stderr)
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode")
    path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")
    return missing


def fill_pair(prefix: str, texts: dict) -> int:
    """Fills lang/<prefix>_he.ts and lang/<prefix>_ar.ts; returns the exit code."""
    lang = Path(__file__).resolve().parent
    bad = fill(lang / f"{prefix}_he.ts", 0, texts) + fill(lang / f"{prefix}_ar.ts", 1, texts)
    return 1 if bad else 0
