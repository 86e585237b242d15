"""Writes the records, and the declarations that everything else stands on."""

from cpp import header, indented, qualified
from schema import CONTEXTS

FRAMEWORK = ["core/DateTime", "core/Handle", "ecs/Listeners", "ecs/ObjectPool"]
STANDARD = ["cstdint", "functional", "map", "memory", "optional", "set", "string", "unordered_map", "vector"]


def forward_declaration(kind, name):
    namespace, _, plain = name.rpartition("::")
    return f"namespace {namespace} {{ {kind} {plain}; }}\n" if namespace else f"{kind} {plain};\n"


def declarations_header(schema):
    includes = sorted(schema.includes) + [f'"platform/{name}.h"' for name in FRAMEWORK] + [f"<{n}>" for n in STANDARD]
    declared = [("class", "Feature"), *sorted(schema.declarations)]
    declared += [("class", f"{context}Entity") for context in CONTEXTS]
    declared += [("struct", component.record) for component in schema.components]
    return header(includes, "".join(forward_declaration(*each) for each in declared))


def record(component):
    meaning = "".join(f"/// {line}\n" for line in component.meaning)
    fields = [f"{qualified(field.type)} {field.name};" + (field.comment and f" ///< {field.comment}")
              for field in component.fields]
    return f"{meaning}struct {component.record} {{\n{indented(fields)}}};\n"


def components_header(schema):
    includes = [f'"model/generated/{context}Entity.h"' for context in CONTEXTS]
    return header(includes, "\n".join(record(component) for component in schema.components))
