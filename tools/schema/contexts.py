"""Writes a context's class, with its slot numbers, matchers and indices."""

from cpp import Method, header, indented, lower, new_arguments, new_parameters, qualified, reading


def unique_methods(context, component):
    name, entity, slot = component.name, f"::{context.entity}", context.slot(component)
    holder, present = f"{lower(name)}Entity", f"return Holder({slot});"
    destroy = f"{entity}(RequireHolder({slot})).Destroy();"
    yield Method(entity, holder, "", f"return {entity}(Holder({slot}));")
    if not component.fields:
        flag = component.prefix + name
        yield Method("bool", flag, "", present)
        yield Method("void", flag, "bool value",
                     f"if (value == {flag}()) return; else if (value) CreateEntity().{flag}(true); else {destroy}")
        return
    parameters, arguments = new_parameters(component.fields), new_arguments(component.fields)
    yield Method(f"::{component.record}&", lower(name), "", f"return {entity}(RequireHolder({slot})).{lower(name)}();")
    yield Method("bool", f"has{name}", "", present)
    yield Method(entity, f"Set{name}", parameters,
                 f"{entity} holder(CreateHolder({slot})); holder.Add{name}({arguments}); return holder;")
    yield Method("void", f"Replace{name}", parameters,
                 f"if ({entity} holder = {holder}()) holder.Replace{name}({arguments}); else Set{name}({arguments});")
    yield Method("void", f"Remove{name}", "", destroy)


def shortcut_method(component):
    [field] = component.fields
    target = field.type.removeprefix("std::shared_ptr<").removesuffix(">")
    return Method(f"{qualified(target)}&", component.shortcut, "",
                  f"const auto& object = {lower(component.name)}().{field.name}; "
                  f'::Require(object != nullptr, "{component.name} holds no object"); return *object;')


class IndexCode:
    def __init__(self, context, component, index):
        self.context, self.component, self.index = context, component, index
        self.fields = [next(field for field in component.fields if field.name == name) for name in index.fields]
        self.key_type = "int32_t" if index.function else qualified(self.fields[0].type)
        self.type = f"ecs::KeyedIndex<::{context.entity}, {self.key_type}>"

    def key(self, parts):
        return f"::{self.index.function}({', '.join(parts)})" if self.index.function else parts[0]

    def arguments(self):
        return [lower(field.name) for field in self.fields]

    def lookup(self):
        entity = f"::{self.context.entity}"
        result, verb = (entity, "GetEntity") if self.index.primary else (f"ecs::EntityRange<{entity}>", "GetEntities")
        parameters = ", ".join(f"{reading(field.type)} {lower(field.name)}" for field in self.fields)
        found = f'static_cast<{self.type}&>(GetEntityIndex("{self.index.name}"))'
        return Method(result, f"{verb}With{self.component.name}", parameters,
                      f"return {found}.{verb}({self.key(self.arguments())});")

    def registration(self):
        matchers = f"::{self.context.name}Matcher"
        matcher = f"{matchers}::AllOf({matchers}::{self.component.name})"
        if self.index.without:
            matcher += f".NoneOf({matchers}::{self.index.without})"
        key = self.key([f"entity.{lower(self.component.name)}().{field.name}" for field in self.fields])
        key_of = f"[](const ::{self.context.entity}& entity) -> {self.key_type} {{ return {key}; }}"
        made = f"std::unique_ptr<ecs::EntityIndex>(new {self.type}(FindGroup({matcher}), {key_of}))"
        return f'AddEntityIndex("{self.index.name}", {made});'


def indices(context):
    return [IndexCode(context, component, index) for component, index in context.indices]


def methods(context):
    for component in context.components:
        if component.unique:
            yield from unique_methods(context, component)
        if component.shortcut:
            yield shortcut_method(component)
    yield from (index.lookup() for index in indices(context))


def context_header(context):
    name, entity = context.name, f"::{context.entity}"
    slots = list(enumerate(context.slots))
    return header(['"model/generated/Components.h"', '"platform/ecs/Context.h"'], f"""\
/// The slots of the {name} context.
struct {context.lookup} {{
    enum : int {{
{indented(f"    {holder.name} = {slot}," for slot, holder in slots)}\
        TotalComponents = {len(slots)}
    }};

    static const std::string_view componentNames[TotalComponents];
    static const ecs::RecordType componentTypes[TotalComponents];
}};

struct {name}Matcher : ecs::Matchers<{entity}> {{
{indented(f"static constexpr ecs::ComponentMatcher<{entity}> {holder.name}{{{slot}}};" for slot, holder in slots)}}};

using {name}Group = ecs::Group<{entity}>;
using {name}Entities = std::vector<{entity}>;

class {name}Context final : public ecs::Context<{entity}> {{
public:
    {name}Context();

{indented(method.declaration() for method in methods(context))}
private:
    void InitializeEntityIndices();
}};
""")


def context_definitions(context):
    owner, lookup = f"{context.name}Context", context.lookup
    names = indented(f'"{holder.name}",' for holder in context.slots)
    types = indented(f'ecs::RecordType::Of<::{holder.record}>("{holder.record}"),' for holder in context.slots)
    return [f"""\
constinit const std::string_view {lookup}::componentNames[] = {{\n{names}}};
constinit const ecs::RecordType {lookup}::componentTypes[] = {{\n{types}}};

{owner}::{owner}() : Context("{context.name}", {lookup}::componentNames, {lookup}::componentTypes) {{
    InitializeEntityIndices();
}}
""", f"void {owner}::InitializeEntityIndices() {{\n{indented(index.registration() for index in indices(context))}}}\n",
            *(method.definition(owner) for method in methods(context))]


def extensions_header(contexts):
    def forward(context, index):
        lookup = index.lookup()
        return (f"static {lookup.result} {lookup.name}(::{context.name}Context& context, {lookup.parameters}) "
                f"{{ return context.{lookup.name}({', '.join(index.arguments())}); }}")

    lookups = indented(forward(context, index) for context in contexts for index in indices(context))
    return header(['"model/Contexts.h"'], f"""\
/// The lookups of every context's indices in one place.
struct ContextsExtensions {{
{lookups}}};
""")
