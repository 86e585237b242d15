/*
 * Reads a configuration record from its JSON file and lays the overrides, kept in one shared
 * table, over its properties. An override counts only for reads that come after it.
 */
#include "platform/resources/ConfigFiles.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/resources/Pieces.h"

#include <map>

namespace {

struct ConfigOverrides {
    std::map<std::string, std::vector<Value::Member>> byAsset;
};

std::optional<std::filesystem::path> FindConfigFile(std::string_view name) {
    return Resources::Find("config", name, ".json");
}

} // namespace

std::optional<Value> ConfigFiles::Read(std::string_view name) {
    const auto file = FindConfigFile(name);
    if (!file)
        return std::nullopt;
    Value record = Value::ParseJson(Resources::ReadFile(*file), *file);
    // Overrides go on in the order they were given, after the file's own members.
    for (const auto& [property, value] : Global<ConfigOverrides>().byAsset[std::string(name)])
        record.Set(property, value);
    return record;
}

void ConfigFiles::Override(std::string_view setting) {
    std::string_view json = setting;
    // "hud:Scale=2" gives asset "hud", property "Scale" and JSON "2". Only the first ":" and "="
    // cut, so the JSON may hold both.
    const std::string asset(TakePiece(json, ":"));
    const std::string property(TakePiece(json, "="));
    Require(!property.empty() && !json.empty(), "\"{}\" is not of the form ASSET:Property=JSON.", setting);
    Require(FindConfigFile(asset).has_value(), "There is no configuration asset \"{}\".", asset);
    Global<ConfigOverrides>().byAsset[asset].emplace_back(property, Value::ParseJson(json, std::string(setting)));
}
