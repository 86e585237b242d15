/*
 * Finds asset files in an ordered list of folders, and keeps loaded resources and listings of
 * names in one shared store. A file in an earlier folder hides one of the same name in a later
 * folder. Adding a folder drops the listings but not the loaded resources, so those keep being
 * answered until UnloadUnused forgets them.
 */
#include "platform/resources/Resources.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/resources/BuildFolders.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> DefaultAssetFolders() {
    std::error_code error;
    // A program at /usr/bin/x has the prefix /usr. If the link cannot be read, the path is empty
    // and the next one relative, so the error is tested before is_directory overwrites it.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share" / "plyfold";
    return !error && fs::is_directory(installed, error) ? std::vector{installed} : BuildAssetFolders();
}

struct ResourceStore {
    std::vector<fs::path> folders = DefaultAssetFolders();
    // The type is part of the key because the public Load casts the untyped pointer back to `T`
    // unchecked.
    std::map<std::type_index, std::map<std::string, Resource<void>, std::less<>>> loaded;
    /// By kind and extension: walking the folders is most of what finding a template by its plain name costs.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>, std::less<>> listed;
};

// Joining an absolute path to a folder would replace the folder. Parts are compared whole:
// "a/../b" is refused, "a..b" passes.
bool StaysInsideFolder(const fs::path& name) {
    return !name.empty() && name.is_relative() && name.native().find('\0') == std::string::npos &&
           std::find(name.begin(), name.end(), "..") == name.end();
}

} // namespace

Resource<void> Resources::Load(std::type_index type, std::string_view name, Resource<void> (*load)(std::string_view)) {
    // A std::map keeps its references good while others are inserted, so this one survives a
    // loader that loads further resources.
    auto& ofType = Global<ResourceStore>().loaded[type];
    if (const auto known = ofType.find(name); known != ofType.end())
        return known->second;
    Resource<void> resource = load(name);
    // A null is not kept, so a name that was missing is looked for again at the next call.
    if (resource)
        ofType.emplace(name, resource);
    return resource;
}

void Resources::UnloadUnused() {
    // Forgetting one resource may leave those that it held unused in their turn.
    size_t forgotten;
    do {
        forgotten = 0;
        // A count of one is the store's own pointer. If an unused resource holds another that was
        // visited before it, the other goes in the second round, and a third finds nothing and
        // ends the loop.
        for (auto& [type, ofType] : Global<ResourceStore>().loaded)
            forgotten += std::erase_if(ofType, [](const auto& entry) { return entry.second.use_count() == 1; });
    } while (forgotten > 0);
}

void Resources::AddFolder(const fs::path& folder) {
    auto& store = Global<ResourceStore>();
    store.folders.insert(store.folders.begin(), folder);
    store.listed.clear();
}

std::optional<fs::path> Resources::Find(std::string_view kind, std::string_view name, std::string_view extension) {
    if (!StaysInsideFolder(name))
        return std::nullopt;
    for (const fs::path& folder : Global<ResourceStore>().folders) {
        fs::path file = folder / kind / name;
        // Appended as text, so that "v1.2" becomes "v1.2.json"; replace_extension would cut off
        // the ".2". An empty kind looks in the asset folder itself.
        file += extension;
        if (std::error_code ignored; fs::is_regular_file(file, ignored))
            return file;
    }
    return std::nullopt;
}

const std::vector<std::string>& Resources::List(std::string_view kind, std::string_view extension) {
    auto& store = Global<ResourceStore>();
    const auto key = std::pair(std::string(kind), std::string(extension));
    if (const auto known = store.listed.find(key); known != store.listed.end())
        return known->second;
    // The set sorts the names and merges those that several folders share.
    std::set<std::string> names;
    for (const fs::path& folder : store.folders) {
        // A folder without this kind gives an iterator already at its end, and is passed over.
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / kind, ignored)) {
            const std::string name = entry.path().lexically_relative(folder / kind);
            if (entry.is_regular_file() && name.ends_with(extension))
                names.insert(name.substr(0, name.size() - extension.size()));
        }
    }
    return store.listed[key] = {names.begin(), names.end()};
}

std::string Resources::ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    Require(stream.is_open(), "{}: the file cannot be read", file.string());
    std::ostringstream bytes;
    // An empty file only sets the fail bit of `bytes`, and the answer is an empty string.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}
