#!/usr/bin/env python3
"""Turns the schema into the C++ of the six contexts."""

import argparse
import sys
from pathlib import Path

from contexts import context_definitions, context_header, extensions_header
from cpp import NOTICE
from entities import entity_definitions, entity_header
from layout import lay_out
from reader import read_schema
from records import components_header, declarations_header
from schema import SchemaError
from systems import systems_definitions, systems_header

SOURCE_INCLUDES = ["model/Contexts.h", "model/generated/SystemGroups.h", "platform/ecs/CleanupSystem.h",
                   "platform/ecs/EntityIndex.h", "platform/ecs/EventSystem.h"]


def headers(schema, contexts):
    yield "Declarations.h", declarations_header(schema)
    yield "Components.h", components_header(schema)
    yield "ContextsExtensions.h", extensions_header(contexts)
    yield "SystemGroups.h", systems_header(contexts)
    for context in contexts:
        yield f"{context.name}Entity.h", entity_header(context)
        yield f"{context.name}Context.h", context_header(context)


def sources(contexts, count):
    """Cuts the definitions into `count` files of about one size, which compile side by side."""
    definitions = [definition for define in (entity_definitions, context_definitions, systems_definitions)
                   for context in contexts for definition in define(context)]
    total, written = sum(map(len, definitions)), 0
    texts = [NOTICE + "".join(f'#include "{path}"\n' for path in SOURCE_INCLUDES) + "\n"] * count
    for definition in definitions:
        texts[written * count // total] += definition
        written += len(definition)
    return [(f"Definitions{number}.cpp", text) for number, text in enumerate(texts, 1)]


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, required=True, help="the folder to write to")
    parser.add_argument("--sources", type=int, default=1, help="how many source files to make")
    parser.add_argument("schemas", type=Path, nargs="+")
    options = parser.parse_args()
    try:
        schema = read_schema(options.schemas)
        contexts = lay_out(schema)
    except SchemaError as error:
        sys.exit(str(error))
    options.output.mkdir(parents=True, exist_ok=True)
    for name, text in [*headers(schema, contexts), *sources(contexts, options.sources)]:
        write_if_changed(options.output / name, text)


if __name__ == "__main__":
    main()
