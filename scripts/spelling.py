#!/usr/bin/env python3
"""Spelling of the English texts the programs write: every <source> of the translation files
(the texts of the code, marked for translation) through hunspell's British dictionary, the
project's words (tests/data/spelling/words.txt) beside it. Names, keys, placeholders and
tokens with digits are not words. Lists each unknown word with a text it stands in."""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

FILES = ["translations/lotrix_ru.ts", "translations/lotrix-cli_ru.ts"]
WORDS = "tests/data/spelling/words.txt"

texts = []
for path in FILES:
    texts += [m.findtext("source") or "" for m in ET.parse(path).getroot().iter("message")]

found = {}
for text in texts:
    plain = re.sub(r"%(\d+|n)|&(?=\w)", " ", text)
    for token in re.findall(r"[\w'’-]+", plain):
        token = re.sub(r"['’]s$", "", token).strip("'’-")
        if token and re.fullmatch(r"[A-Za-zÀ-ž'’-]+", token):
            for word in token.split("-"):
                if word:
                    found.setdefault(word, text)

with open(WORDS, encoding="utf-8") as listed:
    known = {line.strip() for line in listed if line.strip() and not line.startswith("#")}
run = subprocess.run(["hunspell", "-d", "en_GB", "-l"],
                     input="\n".join(word for word in found if word not in known),
                     capture_output=True, text=True, check=False)
if run.returncode != 0:
    print(f"spelling: hunspell failed: {run.stderr.strip()}", file=sys.stderr)
    sys.exit(1)
unknown = sorted(set(run.stdout.split()))
for word in unknown:
    print(f"spelling: unknown word \"{word}\" in: {found.get(word, '')[:100]!r}", file=sys.stderr)
if unknown:
    print(f"spelling: {len(unknown)} unknown; mend the text, or add a name or term to {WORDS}",
          file=sys.stderr)
sys.exit(1 if unknown else 0)
