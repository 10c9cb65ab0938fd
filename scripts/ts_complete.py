#!/usr/bin/env python3
"""Whether a Qt Linguist file translates every text: each message (each plural form) has a
non-empty translation; in Russian none is marked unfinished, in another language a translation
its translator was not sure of may be (lrelease still uses it). Names the first few missing."""
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
root = ET.parse(path).getroot()
strict = root.get("language", "").startswith("ru")
missing = []
for context in root.iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
        empty = any(not (form.text or "").strip() and (message.findtext("source") or "").strip()
                    for form in forms)
        unfinished = translation.get("type") == "unfinished"
        if empty or (strict and unfinished):
            missing.append(f'{context.findtext("name")}: {message.findtext("source")!r}')
for entry in missing[:5]:
    print(f"{path}: no translation: {entry}", file=sys.stderr)
if len(missing) > 5:
    print(f"{path}: ... {len(missing)} in all", file=sys.stderr)
sys.exit(1 if missing else 0)
