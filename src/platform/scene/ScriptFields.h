// What a script's source file includes to be usable in templates: `BIND`, handle fields and `REGISTER_SCRIPT`.
#pragma once

#include "platform/resources/Fields.h"
#include "platform/scene/Template.h"

namespace detail {
/// The object of the template being instantiated that `reference` names, seen from the script being bound; or null.
SceneObject* FindBoundObject(std::string_view reference, const Fields& fields);

bool RegisterScript(std::string_view name, std::unique_ptr<Script> (*make)());
bool RegisterPlacement(std::string_view tag, std::unique_ptr<Transform> (*make)());
} // namespace detail

/// A handle field is bound to an object of the same template: the one that its value names ("." is the script's own,
/// the empty text none), or else the nearest one named like the field.
template <class T>
struct ValueReader<Handle<T>> {
    static void Read(const Value& value, Handle<T>& target, const Fields& fields) {
        target = On(detail::FindBoundObject(value.text(), fields));
        if (!target && !value.text().empty())
            value.Fail("there is no object \"" + value.text() + "\" with the script that this field needs");
    }

    static void ReadAbsent(std::string_view name, Handle<T>& target, const Fields& fields) {
        target = On(detail::FindBoundObject(name, fields));
    }

private:
    static Handle<T> On(SceneObject* object) {
        if constexpr (std::same_as<T, SceneObject>)
            return object;
        else
            return object ? object->Get<T>() : nullptr;
    }
};

#define SCRIPT_REGISTRATION_JOIN(a, b) a##b
#define SCRIPT_REGISTRATION_NAME(number) SCRIPT_REGISTRATION_JOIN(scriptRegistration, number)

/// Lets templates use a script under its class name, with "." for "::". Write it once, in the script's source file,
/// outside any namespace.
#define REGISTER_SCRIPT(Class)                                                                                         \
    [[maybe_unused]] static const bool SCRIPT_REGISTRATION_NAME(__COUNTER__) =                                         \
        detail::RegisterScript(#Class, []() -> std::unique_ptr<Script> { return std::make_unique<Class>(); })

/// Makes `<Tag>` in templates an object whose transform is a `Class`; the tag's attributes are that class's fields.
#define REGISTER_PLACEMENT(Tag, Class)                                                                                 \
    [[maybe_unused]] static const bool SCRIPT_REGISTRATION_NAME(__COUNTER__) =                                         \
        detail::RegisterPlacement(#Tag, []() -> std::unique_ptr<Transform> { return std::make_unique<Class>(); })
