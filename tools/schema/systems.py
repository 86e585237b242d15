"""Writes the groups of event systems and of cleanup systems."""

from cpp import header, indented, lower


def event_system(context, event):
    copy = f"const auto record = entity.{lower(event.component.name)}();" if event.arguments else ""
    arguments = ", ".join(["entity"] + [f"record.{field.name}" for field in event.arguments])
    return f"""\
    {{ecs::EventKind::{event.kind}, {context.slot(event.component)}, {context.slot(event)},
     [](const ecs::Entity& changed, ecs::Audience& audience) {{
         const ::{context.entity} entity(changed); {copy}
         while (void* listener = audience.Next())
             static_cast<::{event.interface}*>(listener)->{event.operation}({arguments});
     }}}},
"""


def groups(context):
    """Yields (class name, constructor body) for those of its two groups that are not empty."""
    member = f"contexts.{lower(context.name)}"
    if context.events:
        table = "".join(event_system(context, event) for event in context.events)
        yield f"{context.name}EventSystems", (
            f"    static constexpr ecs::EventDefinition Events[] = {{\n{table}    }};\n"
            f"    for (const ecs::EventDefinition& event : Events)\n        Add<ecs::EventSystem>({member}, event);\n")
    if context.cleanups:
        yield f"{context.name}CleanupSystems", indented(
            f"Add<ecs::CleanupSystem>({member}, ecs::CleanupKind::{component.cleanup.kind}, {context.slot(component)});"
            for component in context.cleanups)


def systems_header(contexts):
    return header(['"model/Feature.h"'], "\n".join(
        f"class {name} final : public Feature {{\npublic:\n    explicit {name}(Contexts& contexts);\n}};\n"
        for context in contexts for name, _ in groups(context)))


def systems_definitions(context):
    return [f"{name}::{name}(Contexts& contexts) {{\n{body}}}\n" for name, body in groups(context)]
