#!/usr/bin/env python3
"""Every translation of the game is complete and keeps what the program fills
in: each text translated (every plural form too), the same %1..%9 and %n as
the English, and the blanks at either end that the layout counts on. Each
language also keeps the punctuation its readers expect and speaks to the
player in one way only, as translations/README.md sets out.

Usage: translations_test.py FOLDER LANGUAGE...
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")

# What each language's punctuation must not look like. French puts a
# no-break space before a colon and a narrow no-break space before ; ! ?,
# so that the mark never starts a line; the others put no space there.
NO_SPACE_BEFORE_MARK = (re.compile(r"\s[:;!?]"), "a space before a colon, semicolon, ! or ?")
PUNCTUATION = {
    "de": [NO_SPACE_BEFORE_MARK],
    "es": [NO_SPACE_BEFORE_MARK],
    "nl": [NO_SPACE_BEFORE_MARK],
    "fr": [
        (re.compile(r"(?<!\u00a0):(?!//)"), "a colon without a no-break space before it"),
        (re.compile(r"(?<!\u202f)[!?;]"), "a ! ? or ; without a narrow no-break space before it"),
        (re.compile(r"«(?!\u00a0)|(?<!\u00a0)»"), "« » without no-break spaces inside"),
        (re.compile(r"'"), "a straight apostrophe where French writes ’"),
    ],
}

# The forms of address a language does not use: each speaks to the player
# in one register throughout (German Sie, French vous, Spanish usted, Dutch u).
OTHER_REGISTER = {
    "de": re.compile(r"\b(?:du|dich|dir|dein\w*)\b", re.IGNORECASE),
    "fr": re.compile(r"\b(?:tu|te|toi|ton|ta|tes)\b", re.IGNORECASE),
    "es": re.compile(r"\b(?:tú|tu|tus|te|ti|contigo|tuy[oa]s?)\b", re.IGNORECASE),
    "nl": re.compile(r"\b(?:je|jij|jou|jouw)\b", re.IGNORECASE),
}


def edges(text):
    return len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" "))


def faults_of(path, language):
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
                # A desktop search's word list is separated by bare semicolons.
                marks = [] if source.endswith(";") else PUNCTUATION.get(language, [])
                for pattern, fault in marks:
                    if pattern.search(form):
                        faults.append(f"{where}: {form!r} has {fault}")
                register = OTHER_REGISTER.get(language)
                if register and register.search(form):
                    faults.append(f"{where}: {form!r} addresses the player as {register.search(form).group(0)!r}")
    return faults


def main():
    folder, languages = sys.argv[1], sys.argv[2:]
    faults = []
    for language in languages:
        faults += [f"{language}: {fault}" for fault in faults_of(f"{folder}/zorbatrix_{language}.ts", language)]
    for fault in faults:
        print(fault)
    print(f"{len(languages)} languages checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
