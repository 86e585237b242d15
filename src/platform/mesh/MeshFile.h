// The file in which the build hands a mesh to the game: three arrays as they lie in memory, each after its length.
#pragma once

#include "platform/mesh/Mesh.h"

#include <filesystem>

/// Throws, naming the file, when it is missing or damaged.
Mesh ReadMeshFile(const std::filesystem::path& file);

/// Throws, naming the file, when it cannot be written.
void WriteMeshFile(const Mesh& mesh, const std::filesystem::path& file);
