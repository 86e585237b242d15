"""Writes a context's entity class and its listener interfaces."""

from cpp import Method, header, indented, lower, new_arguments, new_parameters, reading
from schema import Field

LISTENER_FIELDS = [Field("value", "std::vector<ecs::Listener>")]


def flag_methods(component, slot):
    name = component.prefix + component.name
    return [Method("bool", name, "", f"return Has({slot});"),
            Method("void", name, "bool value", f"SetFlag({slot}, value);")]


def record_methods(holder, fields, slot):
    name, record = holder.name, f"::{holder.record}"
    made = f"{record}{{{new_arguments(fields)}}}"
    return [Method(f"{record}&", lower(name), "", f"return Get<{record}>({slot});"),
            Method("bool", f"has{name}", "", f"return Has({slot});"),
            Method("void", f"Add{name}", new_parameters(fields), f"Add({slot}, {made});"),
            Method("void", f"Replace{name}", new_parameters(fields), f"Replace({slot}, {made});"),
            Method("void", f"Remove{name}", "", f"Remove({slot});")]


def listener_methods(event, slot):
    listener, listeners = f"::Handle<::{event.interface}> value", f"ecs::ListenerSlot(*this, {slot})"
    return [Method("void", f"Add{event.name}", listener, f"{listeners}.Add(value);"),
            Method("void", f"Remove{event.name}", f"{listener}, bool removeComponentWhenEmpty = true",
                   f"{listeners}.Remove(value, removeComponentWhenEmpty);")]


def methods(context):
    for component in context.components:
        slot = context.slot(component)
        if component.fields:
            yield from record_methods(component, component.fields, slot)
        else:
            yield from flag_methods(component, slot)
    for event in context.events:
        yield from record_methods(event, LISTENER_FIELDS, context.slot(event))
        yield from listener_methods(event, context.slot(event))


def listener_interface(context, event):
    parameters = [f"::{context.entity} entity"] + [f"{reading(f.type)} {lower(f.name)}" for f in event.arguments]
    for_any = "true" if event.kind.startswith("Any") else "false"
    return f"""\
class {event.interface} {{
public:
    using ListenedEvent = ecs::EventTag<::{context.entity}, {context.slots.index(event)}, {for_any}>;
    virtual void {event.operation}({", ".join(parameters)}) = 0;

protected:
    ~{event.interface}() = default;
}};
using {event.record} = ecs::ListenerComponent;

"""


def entity_header(context):
    entity = context.entity
    interfaces = "".join(listener_interface(context, event) for event in context.events)
    return header(['"model/generated/Declarations.h"'], f"""{interfaces}\
/// A counted handle to an entity of the {context.name} context.
class {entity} : public ecs::Entity {{
public:
    using Entity::Entity;
    explicit {entity}(ecs::Entity entity) : Entity(std::move(entity)) {{}}

{indented(method.declaration(" const") for method in methods(context))}}};

template <>
struct std::hash<{entity}> : std::hash<ecs::Entity> {{}};
""")


def entity_definitions(context):
    return [method.definition(context.entity, " const") for method in methods(context)]
