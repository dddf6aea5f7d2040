#!/usr/bin/env python3
"""Every translation of the game is complete and keeps what the program fills
in: each text translated (every plural form too), the same %1..%9 and %n as
the English, and the blanks at either end that the layout counts on.

Usage: translations_test.py FOLDER LANGUAGE...
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")


def edges(text):
    return len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" "))


def faults_of(path):
    faults = []
    for context in ET.parse(path).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            if kind in ("unfinished", "vanished", "obsolete") or not all(forms):
                faults.append(f"{where}: not translated ({kind or 'empty'}): {source!r}")
                continue
            for form in forms:
                if sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
                    faults.append(f"{where}: {form!r} does not fill in what {source!r} does")
                if edges(form) != edges(source):
                    faults.append(f"{where}: {form!r} lacks the blanks at the ends of {source!r}")
    return faults


def main():
    folder, languages = sys.argv[1], sys.argv[2:]
    faults = []
    for language in languages:
        faults += [f"{language}: {fault}" for fault in faults_of(f"{folder}/zorbatrix_{language}.ts")]
    for fault in faults:
        print(fault)
    print(f"{len(languages)} languages checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
