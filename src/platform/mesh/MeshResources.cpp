// Loading by name stands apart from meshes and pictures themselves, which the model baker uses without any resources.

#include "platform/mesh/MeshFile.h"
#include "platform/mesh/Picture.h"
#include "platform/resources/Resources.h"

#include <cctype>

namespace {

/// "Icons/Coin" is icons/Coin with the extension.
std::optional<std::filesystem::path> FindByFirstWord(std::string_view name, std::string_view extension) {
    const size_t slash = name.find('/');
    if (slash == std::string_view::npos || !std::isupper(static_cast<unsigned char>(name[0])))
        return std::nullopt;
    std::string folder(name.substr(0, slash));
    folder[0] = static_cast<char>(std::tolower(folder[0]));
    return Resources::Find(folder, name.substr(slash + 1), extension);
}

} // namespace

std::optional<std::filesystem::path> Mesh::Find(std::string_view name) {
    return FindByFirstWord(name, ".mesh");
}

Resource<Mesh> Mesh::Load(std::string_view name) {
    const auto file = Find(name);
    return file ? std::make_shared<Mesh>(ReadMeshFile(*file)) : nullptr;
}

std::optional<std::filesystem::path> Picture::Find(std::string_view name) {
    return FindByFirstWord(name, ".png");
}

Resource<Picture> Picture::Load(std::string_view name) {
    const auto file = Find(name);
    return file ? std::make_shared<Picture>(ReadPng(*file)) : nullptr;
}
