/*
 * Stores a mesh as raw memory: vertices, indices and submeshes in that order, each array after a
 * 32-bit count. Nothing in the file describes the element layout, so reader and writer must change
 * together. The reader checks the counts, then the indices, and only then lets the mesh finish
 * itself.
 */
#include "platform/mesh/MeshFile.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <fstream>

namespace {

template <class T>
bool ReadMeshArray(std::istream& stream, uintmax_t fileSize, std::vector<T>& array) {
    uint32_t count = 0;
    // A damaged count is refused before it can set the size of the allocation: in a file of 1200
    // bytes, 12-byte elements may number 100 but not 101.
    if (!stream.read(reinterpret_cast<char*>(&count), sizeof count) || count > fileSize / sizeof(T))
        return false;
    array.resize(count);
    return stream.read(reinterpret_cast<char*>(array.data()), count * sizeof(T)).good();
}

template <class T>
void WriteMeshArray(std::ostream& stream, const std::vector<T>& array) {
    const auto count = static_cast<uint32_t>(array.size());
    stream.write(reinterpret_cast<const char*>(&count), sizeof count);
    stream.write(reinterpret_cast<const char*>(array.data()), count * sizeof(T));
}

bool StaysInItsArrays(const Mesh& mesh) {
    // Added in 64 bits, since a 32-bit sum could wrap round and pass: 4294967295 + 2 would become
    // 1.
    const auto fits = [&](Submesh part) { return uint64_t{part.firstIndex} + part.indexCount <= mesh.indices.size(); };
    return mesh.indices.size() % 3 == 0 && std::ranges::all_of(mesh.submeshes, fits) &&
           std::ranges::all_of(mesh.indices, [&](uint32_t index) { return index < mesh.vertices.size(); });
}

} // namespace

Mesh ReadMeshFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    Require(stream.is_open(), "{}: cannot be opened", file.string());
    const uintmax_t size = std::filesystem::file_size(file);
    Mesh mesh;
    Require(ReadMeshArray(stream, size, mesh.vertices) && ReadMeshArray(stream, size, mesh.indices) &&
                ReadMeshArray(stream, size, mesh.submeshes) && StaysInItsArrays(mesh),
            "{}: is not a whole mesh", file.string());
    mesh.Finish();
    return mesh;
}

void WriteMeshFile(const Mesh& mesh, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    WriteMeshArray(stream, mesh.vertices);
    WriteMeshArray(stream, mesh.indices);
    WriteMeshArray(stream, mesh.submeshes);
    // Flushed before the test, so that a failure to write the last buffered bytes counts too.
    Require(stream.flush().good(), "{}: cannot be written", file.string());
}
