#pragma once

#include "platform/resources/ConfigFiles.h"

/// Base of a configuration class `T` whose objects are authored as assets/config/<name>.json.
template <class T>
class SearchableAsset {
public:
    /// A new object with the authored values, or null when there is no such file. A broken file throws.
    /// It is not shared, since remote values change it in place.
    static std::shared_ptr<T> Load(std::string_view name) { return ConfigFiles::Load<T>(name); }
};
