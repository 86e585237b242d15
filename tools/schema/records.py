"""Writes the records, and the declarations that everything else stands on."""

from cpp import header, indented, qualified
from schema import CONTEXTS

FRAMEWORK = ["core/DateTime", "core/Handle", "ecs/Listeners", "ecs/ObjectPool"]
STANDARD = ["cstdint", "functional", "map", "memory", "optional", "set", "string", "unordered_map", "vector"]


def forward_declaration(kind, name):
    namespace, _, plain = name.rpartition("::")
    return f"namespace {namespace} {{ {kind} {plain}; }}\n" if namespace else f"{kind} {plain};\n"


def field_types(schema):
    """Names each field's type once, under the schema's own file and line, so that the compiler's first complaint
    about a mistyped or undeclared type points there. It comes last: a `#line` holds to the end of the file."""
    checks = [f'#line {field.where.rpartition(":")[2]} "{field.where.rpartition(":")[0]}"\n'
              f"using {component.record}{field.name} = {qualified(field.type)};\n"
              for component in schema.components for field in component.fields]
    return f"\nnamespace FieldTypes {{\n{''.join(checks)}}}\n"


def declarations_header(schema):
    includes = sorted(schema.includes) + [f'"platform/{name}.h"' for name in FRAMEWORK] + [f"<{n}>" for n in STANDARD]
    declared = [("class", "Feature"), *sorted(schema.declarations)]
    declared += [("class", f"{context}Entity") for context in CONTEXTS]
    declared += [("struct", component.record) for component in schema.components]
    return header(includes, "".join(forward_declaration(*each) for each in declared) + field_types(schema))


def record(component):
    meaning = "".join(f"/// {line}\n" for line in component.meaning)
    fields = [f"{qualified(field.type)} {field.name};" + (field.comment and f" ///< {field.comment}")
              for field in component.fields]
    return f"{meaning}struct {component.record} {{\n{indented(fields)}}};\n"


def components_header(schema):
    includes = [f'"model/generated/{context}Entity.h"' for context in CONTEXTS]
    return header(includes, "\n".join(record(component) for component in schema.components))
