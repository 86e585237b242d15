"""Reads schema files, and checks what can be checked of one entry alone."""

import re

from schema import CONTEXTS, EVENT_KINDS, Cleanup, Component, Field, Index, Schema, SchemaError

NAME = r"[A-Z][A-Za-z0-9]*"
LOWER_NAME = r"[a-z][A-Za-z0-9]*"


def read_schema(paths):
    schema = Schema()
    for path in sorted(paths):
        FileReader(schema, path).read()
    return schema


class FileReader:
    def __init__(self, schema, path):
        self.schema = schema
        self.path = path
        self.where = ""
        self.contexts = []
        self.meaning = []
        self.component = None

    def read(self):
        for number, line in enumerate(self.path.read_text(encoding="utf-8").splitlines(), 1):
            self.where = f"{self.path}:{number}"
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            if line[0].isspace():
                self.read_detail(text)
            else:
                self.end_component()
                self.read_statement(text)
        self.end_component()

    def require(self, condition, message):
        if not condition:
            raise SchemaError(self.where, message)

    def expect(self, pattern, text, form):
        match = re.fullmatch(pattern, text)
        self.require(match, f"expected `{form}`")
        return match

    def choose(self, words, known, what):
        self.require(words, f"expected at least one {what}")
        for word in words:
            self.require(word in known, f"unknown {what} `{word}`; expected one of {', '.join(known)}")
            self.require(words.count(word) == 1, f"`{word}` is given twice")
        return words

    def read_statement(self, text):
        word, _, rest = text.partition(" ")
        match word:
            case "///":
                self.meaning.append(rest)
            case "context":
                self.contexts = self.choose(rest.split(), CONTEXTS, "context")
            case "include":
                self.schema.includes.add(self.expect(r'"[^"]+"', rest, 'include "path"')[0])
            case "declare":
                declared = self.expect(r"(class|struct|enum class) ([\w:]+)", rest, "declare class Name")
                self.schema.declarations.add(declared.groups())
            case "component":
                self.begin_component(self.expect(NAME, rest, "component Name")[0])
            case _:
                self.require(False, f"unknown statement `{word}`")

    def begin_component(self, name):
        self.require(self.meaning, f"{name} needs a `///` line on its meaning")
        self.require(not name.endswith("Listener"), "listener components follow from `events`, and are not listed")
        self.component = Component(self.where, name, self.meaning, self.contexts, f"{name}Component")
        self.meaning = []

    def read_detail(self, text):
        component = self.component
        self.require(component, "an indented line belongs under a component")
        if re.match(r"\w+:", text):
            return self.read_field(text)
        word, _, rest = text.partition(" ")
        match word:
            case "unique":
                self.expect("", rest, "unique")
                component.unique = True
            case "prefix":
                component.prefix = self.expect(LOWER_NAME, rest, "prefix word")[0]
            case "contexts":
                component.contexts = self.choose(rest.split(), CONTEXTS, "context")
            case "events":
                component.events = self.choose(rest.split(), EVENT_KINDS, "event")
            case "priority":
                component.priority = int(self.expect(r"-?\d+", rest, "priority number")[0])
            case "cleanup":
                self.read_cleanup(rest)
            case "index":
                self.read_index(rest)
            case "shortcut":
                component.shortcut = self.expect(LOWER_NAME, rest, "shortcut name")[0]
            case "record":
                component.record = self.expect(NAME, rest, "record Name")[0]
            case "follows":
                component.follows = self.expect(NAME, rest, "follows Name")[0]
            case _:
                self.require(False, f"unknown line `{word}`")

    def read_field(self, text):
        pattern = r"([A-Za-z]\w*): *([^/ ][^/]*?) *(?:/// *(.*))?"
        name, type, comment = self.expect(pattern, text, "Name: type").groups("")
        self.require(all(name != other.name for other in self.component.fields), f"the field {name} is given twice")
        self.component.fields.append(Field(name, type, comment, self.where))

    def read_cleanup(self, text):
        form = "cleanup destroy|remove [position | Context=position ...]"
        kind, shared, separate = self.expect(r"(destroy|remove)(?: (\d+)|((?: \w+=\d+)+))?", text, form).groups("")
        positions = dict.fromkeys(CONTEXTS, shared) if shared else dict(pair.split("=") for pair in separate.split())
        if positions:
            self.choose(list(positions), CONTEXTS, "context")
        self.component.cleanup = Cleanup(kind.title(), {context: int(place) for context, place in positions.items()})

    def read_index(self, text):
        pattern = rf"(primary|multi) (\w+)(?:\(([\w, ]+)\))?(?: without ({NAME}))?(?: named (\w+))?"
        form = "index primary|multi Field|Function(Field, ...) [without Flag] [named Name]"
        kind, key, arguments, without, name = self.expect(pattern, text, form).groups()
        fields, function = (re.findall(r"\w+", arguments), key) if arguments else ([key], None)
        self.component.indices.append(
            Index(self.where, name or self.component.name, kind == "primary", fields, function, without))

    def end_component(self):
        if self.component:
            check_component(self.component)
            self.schema.components.append(self.component)
            self.component = None


def check_component(component):
    def require(condition, message, where=component.where):
        if not condition:
            raise SchemaError(where, f"{component.name} {message}")

    require(component.contexts, "has no context")
    require(component.prefix == "is" or not component.fields, "has fields, and only a flag takes a prefix")
    if component.shortcut:
        pointers = [field.type.startswith("std::shared_ptr<") for field in component.fields]
        require(component.unique and pointers == [True], "needs `unique` and one shared pointer for a shortcut")
    kinds = set()
    for index in component.indices:
        for name in index.fields:
            require(any(field.name == name for field in component.fields), f"has no field {name}", index.where)
        require(index.primary not in kinds, "already has an index of this kind", index.where)
        kinds.add(index.primary)
