#!/usr/bin/python3
"""What the game says in one language, for matching what a screen reader
spoke: each English sentence of the game's code stands for its translations
in the language's .ts file (English for itself), with %1..%9 and %n the
numbers the game fills in, unless a value is given for them.

As a command: spoken_texts.py TS_FOLDER LANGUAGE FILE ENGLISH [VALUE...]
prints the lines of FILE that say the sentence, %1 given as the first
VALUE and so on, and fails when none does.
"""
import glob
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%([1-9n])")


class Spoken:
    def __init__(self, ts_folder, language):
        self.folder = ts_folder
        self.forms = {}
        if language == "en":
            return
        for message in ET.parse(f"{ts_folder}/zorbatrix_{language}.ts").getroot().iter("message"):
            plural = [form.text for form in message.iter("numerusform") if form.text]
            forms = plural or [message.findtext("translation")]
            # A text not yet translated the game says in English.
            if all(forms):
                self.forms[message.findtext("source")] = forms

    def english(self):
        """Every English text of the game, as its translations list them."""
        first = sorted(glob.glob(f"{self.folder}/zorbatrix_*.ts"))[0]
        return [m.findtext("source") for m in ET.parse(first).getroot().iter("message")]

    def _forms(self, english):
        if english in self.forms:
            return self.forms[english]
        # English counts with "%n balls", and says "1 ball".
        return [english, english.replace("%n balls", "%n ball")] if "%n balls" in english else [english]

    def _form_patterns(self, english, values, named):
        values = values or {}
        patterns = []
        for form in self._forms(english):
            parts, at = [], 0
            for m in PLACEHOLDER.finditer(form):
                parts.append(re.escape(form[at:m.start()]))
                key = m.group(1)
                number = rf"(?P<p{key}>\d+)" if named else r"\d+"
                parts.append(re.escape(values[key]) if key in values else number)
                at = m.end()
            parts.append(re.escape(form[at:]))
            patterns.append("".join(parts))
        return patterns

    def pattern(self, english, values=None):
        """A regular expression for the sentence in any of its forms: each
        placeholder a number, or the value given for it ({"1": "Ann"})."""
        return "|".join(f"(?:{p})" for p in self._form_patterns(english, values, named=False))

    def values(self, english, line, given=None):
        """The numbers the line fills in for the sentence ({"n": 3, "1": 6}),
        the placeholders given ({"1": "Ann"}) aside, or None when it does not
        say it."""
        for form in self._form_patterns(english, given, named=True):
            m = re.search(form, line)
            if m:
                return {key[1:]: int(value) for key, value in m.groupdict().items()}
        return None


def main():
    folder, language, path, english, *given = sys.argv[1:]
    pattern = re.compile(Spoken(folder, language).pattern(english, {str(i + 1): v for i, v in enumerate(given)}))
    with open(path, encoding="utf-8", errors="replace") as lines:
        found = [line.rstrip("\n") for line in lines if pattern.search(line)]
    print("\n".join(found))
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
