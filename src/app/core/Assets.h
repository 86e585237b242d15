#pragma once

#include "platform/scene/Template.h"

/// The app's way to resources and templates by name. With `cache`, an answer is kept until the game is switched, and
/// so is a miss. Configurations are not shared, and come from their own classes' `Load`.
class Assets {
public:
    /// Null when there is no `T` of that name.
    template <Loadable T>
    static Resource<T> Load(bool cache, std::string_view name) {
        if (!cache)
            return Resources::Load<T>(name);
        return std::static_pointer_cast<const T>(LoadCached(
            typeid(T), name, [](std::string_view missing) -> Resource<void> { return Resources::Load<T>(missing); }));
    }

    /// A copy of the template, in its authored placement under `parent`. A missing template is an error.
    static SceneObject& Instantiate(bool cache, std::string_view name, Transform* parent = nullptr) {
        return RequireTemplate(cache, name)->Instantiate(parent);
    }

    /// The same, answering the `T` on the copy's root; it is an error when there is none.
    template <class T>
    static Handle<T> Instantiate(bool cache, std::string_view name, Transform* parent = nullptr) {
        return RequireTemplate(cache, name)->Instantiate<T>(parent);
    }

    static void ClearCaches();

private:
    static Resource<void> LoadCached(std::type_index type, std::string_view name,
                                     Resource<void> (*load)(std::string_view));
    static Resource<Template> RequireTemplate(bool cache, std::string_view name);
};
