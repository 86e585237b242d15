#pragma once

#include <filesystem>
#include <vector>

/// Where the build that made this program keeps its assets: the authored ones, then the baked ones.
std::vector<std::filesystem::path> BuildAssetFolders();
