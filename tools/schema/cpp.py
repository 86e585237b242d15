"""Small pieces of C++ text."""

import re
from dataclasses import dataclass

NOTICE = "// Made by tools/schema from src/model/schema. Do not edit.\n"


def lower(name):
    return name[0].lower() + name[1:]


def qualified(type):
    """The type with `::` before each of our names, since members are often named like types."""
    return re.sub(r"(?<![\w:])(?=[A-Z])", "::", type)


def reading(type):
    """The type as a parameter that is only read: the standard library's by reference, all else by value."""
    return f"const {qualified(type)}&" if type.startswith("std::") else qualified(type)


def new_name(field):
    return f"new{field.name[0].upper()}{field.name[1:]}"


def new_parameters(fields):
    return ", ".join(f"{qualified(field.type)} {new_name(field)}" for field in fields)


def new_arguments(fields):
    return ", ".join(f"std::move({new_name(field)})" for field in fields)


def indented(lines):
    return "".join(f"    {line}\n" for line in lines)


def header(includes, body):
    return f"{NOTICE}#pragma once\n\n" + "".join(f"#include {path}\n" for path in includes) + f"\n{body}"


@dataclass
class Method:
    """Declared in a header and defined in a source, which keeps the headers quick to read."""

    result: str
    name: str
    parameters: str
    body: str

    def declaration(self, qualifier=""):
        return f"{self.result} {self.name}({self.parameters}){qualifier};"

    def definition(self, owner, qualifier=""):
        without_defaults = re.sub(r" = \w+", "", self.parameters)
        return f"{self.result} {owner}::{self.name}({without_defaults}){qualifier} {{ {self.body} }}\n"
