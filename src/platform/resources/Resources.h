// Everything authored is a resource, found by its type and its name. A name is a path below the type's folder in the
// asset folders, without the extension, and never reaches outside them. Resources are shared and never change.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

/// A loaded resource. `T` may be only declared.
template <class T>
using Resource = std::shared_ptr<const T>;

/// A type that can be loaded by name. Its `Load` gives null when there is nothing of that name, and throws with file
/// and line when there is something but it is broken.
template <class T>
concept Loadable = requires(std::string_view name) {
    { T::Load(name) } -> std::convertible_to<Resource<T>>;
};

class Resources {
public:
    /// The `T` of that name, or null. It is read once and kept until `UnloadUnused`.
    template <Loadable T>
    static Resource<T> Load(std::string_view name) {
        return std::static_pointer_cast<const T>(
            Load(typeid(T), name, [](std::string_view missing) -> Resource<void> { return T::Load(missing); }));
    }

    /// Forgets the resources that nobody holds.
    static void UnloadUnused();

    /// Searches `folder` before the folders known so far: at first the authored assets and those baked by the build.
    static void AddFolder(const std::filesystem::path& folder);

    /// For loaders: the file `<kind>/<name><extension>` in the first asset folder that has it.
    static std::optional<std::filesystem::path> Find(std::string_view kind, std::string_view name,
                                                     std::string_view extension);

    /// The names, sorted, of all files of that kind and extension. Like a loaded resource, the answer is kept, and the
    /// reference stays good: until the next `AddFolder`.
    static const std::vector<std::string>& List(std::string_view kind, std::string_view extension);

    /// All the bytes of a file that `Find` gave.
    static std::string ReadFile(const std::filesystem::path& file);

private:
    static Resource<void> Load(std::type_index type, std::string_view name, Resource<void> (*load)(std::string_view));
};
