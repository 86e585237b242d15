#!/usr/bin/env python3
"""Turns the *.strings files into the text tables and their accessors. docs/text.md describes the format.

Usage: generate.py TABLE_FOLDER HEADER FILE...
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

TABLES = {"en": "base", "de": "German", "fr": "French", "es": "Spanish"}
EVERY_LANGUAGE = "all"
KEY_LINE = re.compile(r"([A-Z][\w.]*)(?:\(([\w, ]*)\))?")
PLACEHOLDER = re.compile(r"\$\{(\w+)\}")
NOTICE = "Made from assets/strings by tools/text. Do not edit."


class Mistake(Exception):
    """Something wrong in a *.strings file."""


@dataclass
class Entry:
    key: str
    place: str
    # None when the key has no accessor.
    parameters: list | None
    texts: dict = field(default_factory=dict)

    @property
    def is_prose(self):
        """Addresses and resource names must stay as they are, even in the test tables."""
        return not self.key.startswith("Links.") and not self.key.endswith("Path")


def read_key(line, place):
    match = KEY_LINE.fullmatch(line)
    if not match:
        raise Mistake(f"{place}: expected a key, such as Menu.Title or Menu.Level(level)")
    return Entry(match[1], place, None if match[2] is None else re.findall(r"\w+", match[2]))


def read_text(line, place, entry):
    language, _, text = line.strip().partition(" ")
    if language != EVERY_LANGUAGE and language not in TABLES:
        raise Mistake(f'{place}: unknown language "{language}"')
    for each in TABLES if language == EVERY_LANGUAGE else [language]:
        # A language named again goes on with the same text.
        earlier = entry.texts.get(each, "")
        entry.texts[each] = earlier + ("" if not earlier or earlier.endswith("\\n") else " ") + text.strip()


def read(path):
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        place = f"{path}:{number}"
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if not line[0].isspace():
            entries.append(read_key(line.rstrip(), place))
        elif entries:
            read_text(line, place, entries[-1])
        else:
            raise Mistake(f"{place}: a text before the first key")
    return entries


def check(entries):
    places = {}
    for entry in entries:
        if places.setdefault(entry.key, entry.place) != entry.place:
            raise Mistake(f"{entry.place}: {entry.key} is already defined at {places[entry.key]}")
        for language in TABLES:
            if not entry.texts.get(language):
                raise Mistake(f'{entry.place}: {entry.key} has no "{language}" text')
            if set(PLACEHOLDER.findall(entry.texts[language])) != set(entry.parameters or []):
                raise Mistake(f'{entry.place}: the "{language}" text of {entry.key} does not use just its placeholders')


def table(entries, text_of):
    return "".join([f"# {NOTICE}\n"] + [f"{entry.key} = {text_of(entry)}\n" for entry in entries])


def tables(entries):
    def for_testing(text_of):
        return table(entries, lambda entry: text_of(entry) if entry.is_prose else entry.texts["en"])

    for language, name in TABLES.items():
        yield name, table(entries, lambda entry: entry.texts[language])
    yield "double-length", for_testing(lambda entry: f"{entry.texts['en']} {entry.texts['en']}")
    yield "keys", for_testing(lambda entry: entry.key)


def accessor(entry):
    name = entry.key.replace(".", "")
    parameters = ", ".join(f"std::string_view {parameter}" for parameter in entry.parameters)
    value = f"Item(Key{name})"
    for parameter in entry.parameters:
        value = f'ReplaceAll({value}, "${{{parameter}}}", {parameter})'
    return (f'    static constexpr const char* Key{name} = "{entry.key}";\n'
            f"    std::string {name}({parameters}) const {{ return {value}; }}\n")


def header(entries):
    accessors = "".join(accessor(entry) for entry in entries if entry.parameters is not None)
    return (f'// {NOTICE}\n#pragma once\n\n#include "ui/text/TextLookup.h"\n\n'
            "/// An accessor for each text that code asks for by name.\n"
            f"class TextAccessors : public TextLookup {{\npublic:\n    using TextLookup::TextLookup;\n\n{accessors}}};\n")


def write(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main(table_folder, header_file, *files):
    entries = [entry for file in files for entry in read(Path(file))]
    check(entries)
    for name, text in tables(entries):
        write(Path(table_folder) / f"{name}.txt", text)
    write(Path(header_file), header(entries))


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except Mistake as mistake:
        sys.exit(str(mistake))
