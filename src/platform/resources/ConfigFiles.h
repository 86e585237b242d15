#pragma once

#include "platform/core/Error.h"
#include "platform/resources/Fields.h"

/// The configuration assets: assets/config/<name>.json, each a record keyed by property name.
class ConfigFiles {
public:
    /// The asset's properties with the overrides laid over them; nothing when there is no such file.
    static std::optional<Value> Read(std::string_view name);

    /// A fresh `T`, which is any class with a `Bind`, filled from the asset; null when there is no such file.
    /// Where `T` has a `Check`, that runs last, and its error gets the name of the file.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        const std::optional<Value> record = Read(name);
        if (!record)
            return nullptr;
        auto config = std::make_shared<T>();
        ValueReader<T>::Read(*record, *config, Fields(*record));
        if constexpr (requires { config->Check(); }) {
            try {
                config->Check();
            } catch (const Error& error) {
                record->Fail(error.what());
            }
        }
        return config;
    }

    /// Replaces one property for all later reads. Fails unless `setting` is "ASSET:Property=JSON" and the asset exists.
    static void Override(std::string_view setting);
};
