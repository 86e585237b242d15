#pragma once

#include "platform/scene/Transform.h"

#include <memory>
#include <typeindex>

/// The classes that templates can name. `REGISTER_SCRIPT` and `REGISTER_PLACEMENT` fill it before `main`.
class ScriptRegistry {
public:
    using MakeScript = std::unique_ptr<Script> (*)();
    using MakePlacement = std::unique_ptr<Transform> (*)();

    /// Each is null when nothing is registered under the tag.
    static MakeScript FindScript(std::string_view tag);
    static MakePlacement FindPlacement(std::string_view tag);

    /// The name of any class, registered or not, with "." for "::".
    static std::string NameOf(std::type_index type);
};
