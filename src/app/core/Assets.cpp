/*
 * Remembers loaded resources in one table for the whole process, by type and then by name, until
 * `ClearCaches` empties it.
 */
#include "app/core/Assets.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"

#include <map>

namespace {

struct AssetCaches {
    /// A null entry is a remembered miss.
    std::map<std::type_index, std::map<std::string, Resource<void>, std::less<>>> byType;
};

} // namespace

void Assets::ClearCaches() {
    Global<AssetCaches>().byType.clear();
}

Resource<void> Assets::LoadCached(std::type_index type, std::string_view name,
                                  Resource<void> (*load)(std::string_view)) {
    // The type is part of the key because `Load` casts the answer back to it unchecked.
    auto& assets = Global<AssetCaches>().byType[type];
    auto entry = assets.find(name);
    // Presence in the map is what counts, not the pointer: a null entry is found too, so a miss is
    // not loaded again.
    if (entry == assets.end())
        entry = assets.emplace(name, load(name)).first;
    return entry->second;
}

Resource<Template> Assets::RequireTemplate(bool cache, std::string_view name) {
    Resource<Template> found = Load<Template>(cache, name);
    Require(found != nullptr, "There is no template \"{}\".", name);
    return found;
}
