#pragma once

#include "platform/resources/Value.h"
#include "platform/scene/ScriptRegistry.h"

#include <filesystem>

/// One object of a template, with all includes and overrides worked out.
struct TemplateNode {
    struct ScriptEntry {
        ScriptRegistry::MakeScript make;
        Value fields;
    };

    std::string name;
    ScriptRegistry::MakePlacement makePlacement;
    /// The transform's fields, and the object's own `active` and `layer`.
    Value fields;
    std::vector<ScriptEntry> scripts;
    std::vector<TemplateNode> children;

    /// The file of the template `name`, in whichever folder below assets/templates/ it lies.
    static std::optional<std::filesystem::path> FindFile(std::string_view name);

    /// Reads a template's file, or a scene's, whose `<Scene>` comes back as a plain object.
    static TemplateNode Read(const std::filesystem::path& file);
};
