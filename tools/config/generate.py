#!/usr/bin/env python3
"""Turns each *.config file into an interface and the class that loads it. docs/model.md describes the format.

Usage: generate.py OUTPUT_FOLDER FILE...
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

SCALARS = {"bool", "int32_t", "int64_t", "float"}
REMOTE_TYPES = {"bool", "int32_t", "float", "std::string"}


class Mistake(Exception):
    """Something wrong in a *.config file."""


@dataclass
class Property:
    name: str
    type: str
    remote: bool
    meaning: str | None

    @property
    def field(self):
        return self.name[0].lower() + self.name[1:]

    @property
    def getter(self):
        result = self.type if self.type in SCALARS else f"const {self.type}&"
        return f"{result} {self.name}() const"


@dataclass
class Config:
    name: str = ""
    kind: str = ""
    checked: bool = False
    meaning: list = field(default_factory=list)
    includes: list = field(default_factory=list)
    declarations: list = field(default_factory=list)
    loader_includes: list = field(default_factory=list)
    properties: list = field(default_factory=list)

    @property
    def interface(self):
        return f"I{self.kind}Config"

    @property
    def remote(self):
        return [entry for entry in self.properties if entry.remote]


def qualified(written):
    """The C++ spelling of a type, safe beside a getter of the same name."""
    return re.sub(r"(?<![\w:])(?=[A-Z])", "::", re.sub(r"\bint\b", "int32_t", written))


def add_property(config, entry):
    if any(other.name == entry.name for other in config.properties):
        raise Mistake(f"{entry.name} is listed twice")
    if entry.remote and entry.type not in REMOTE_TYPES:
        raise Mistake("a remote property is a bool, an int, a float or a std::string")
    config.properties.append(entry)


def parse_line(config, line, stem):
    if match := re.fullmatch(r'include "(.+)"', line):
        config.includes.append(match[1])
    elif match := re.fullmatch(r'declare ((?:class|struct) \w+) from "(.+)"', line):
        config.declarations.append(match[1])
        config.loader_includes.append(match[2])
    elif line.startswith("///") and not config.name:
        config.meaning.append(line)
    elif match := re.fullmatch(r"config ((?:Asset|Template)(\w+)Config)", line):
        if match[1] != stem:
            raise Mistake(f"the file must be named {match[1]}.config")
        config.name, config.kind = match.groups()
    elif line == "checked":
        config.checked = True
    elif match := re.fullmatch(r"([A-Z]\w*): ([\w:<>]+)( remote)?(?: +(///.*))?", line):
        add_property(config, Property(match[1], qualified(match[2]), bool(match[3]), match[4]))
    elif line and not line.startswith("#"):
        raise Mistake(f'cannot read "{line}"')


def parse(path):
    config = Config()
    for number, line in enumerate(path.read_text().splitlines(), 1):
        try:
            parse_line(config, line.strip(), path.stem)
        except Mistake as mistake:
            sys.exit(f"{path}:{number}: {mistake}")
    if not config.name:
        sys.exit(f'{path}:1: there is no line "config {path.stem}"')
    return config


def include_lines(paths):
    return [f'#include "{path}"' for path in sorted(set(paths))] + [""]


def interface_header(config):
    includes = [*config.includes, "platform/resources/Resources.h"]
    if config.remote:
        includes.append("model/config/IRemoteConfig.h")
    yield from ["#pragma once", "", *include_lines(includes)]
    yield from (f"{declaration};" for declaration in config.declarations)
    yield from ["", *config.meaning]
    yield f"class {config.interface}{' : public IRemoteConfig' if config.remote else ''} {{"
    yield from ["public:", f"    virtual ~{config.interface}() = default;", ""]
    for entry in config.properties:
        if entry.meaning:
            yield f"    {entry.meaning}"
        yield f"    virtual {entry.getter} = 0;"
    yield "};"


def class_header(config):
    includes = [f"model/config/{config.interface}.h", "model/config/SearchableAsset.h"]
    yield from ["#pragma once", "", *include_lines(includes), *config.meaning]
    yield f"class {config.name} final : public SearchableAsset<{config.name}>, public {config.interface} {{"
    yield "public:"
    yield from (f"    {entry.getter} override {{ return _{entry.field}; }}" for entry in config.properties)
    yield from ["", "    void Bind(Fields& fields);"]
    if config.remote:
        yield "    void Apply(const RemoteDictionary& values) override;"
    if config.checked:
        yield "    void Check() const;"
    yield from ["", "private:"]
    yield from (f"    {entry.type} _{entry.field}{{}};" for entry in config.properties)
    yield "};"


def class_source(config):
    yield f"void {config.name}::Bind(Fields& fields) {{"
    yield from (f'    fields("{entry.name}", _{entry.field});' for entry in config.properties)
    yield from ["}", ""]
    if config.remote:
        yield f"void {config.name}::Apply(const RemoteDictionary& values) {{"
        for entry in config.remote:
            yield f'    if (!values.Read("{config.kind}.{entry.name}", _{entry.field}))'
            yield f'        ReportUnread("{entry.field}");'
        yield from ["}", ""]


def source(configs):
    includes = ["model/config/RemoteDictionary.h", "platform/resources/Fields.h"]
    for config in configs:
        includes += [f"model/config/{config.name}.h", *config.loader_includes]
    yield from include_lines(includes)
    for config in configs:
        yield from class_source(config)


def remote_records_header(configs):
    kinds = [config.kind for config in configs if config.remote]
    yield from ["#pragma once", "", *include_lines(["model/Contexts.h", *(f"model/config/I{kind}Config.h" for kind in kinds)])]
    yield "/// The Config context's records whose objects read remote values."
    yield f"using RemoteRecords = std::tuple<{', '.join(f'{kind}ConfigComponent' for kind in kinds)}>;"


def write(path, lines):
    """Leaves an unchanged file alone, so that nothing is rebuilt for it."""
    text = "\n".join(["// Generated from src/model/config/*.config. Do not edit.", *lines, ""])
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main(output, *files):
    configs = [parse(file) for file in sorted(files)]
    output.mkdir(parents=True, exist_ok=True)
    for config in configs:
        write(output / f"{config.interface}.h", interface_header(config))
        write(output / f"{config.name}.h", class_header(config))
    write(output / "RemoteRecords.h", remote_records_header(configs))
    write(output / "Configurations.cpp", source(configs))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
