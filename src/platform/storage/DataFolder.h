#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The one folder that the game writes to. Until one is opened, whatever would be kept there lives in memory.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/plyfold`, or the same under `~/.local/share`.
    static std::filesystem::path Default();

    /// Makes the folder and claims it for this process. Throws when another game has claimed it. A folder that cannot
    /// be made is logged and left unopened.
    static void Open(const std::filesystem::path& path);

    /// Where the file `name` belongs; nothing while no folder is open.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);

    /// The content of a small file; nothing when it cannot be read.
    static std::optional<std::string> Read(std::string_view name);

    /// Replaces a small file, whole or not at all. Does nothing while no folder is open.
    static void Write(std::string_view name, std::string_view content);

    /// Adds a line to a log file. Before that would grow past `maxBytes`, the file replaces its predecessor
    /// `<name>.old` and a new one begins. Returns whether the line was written.
    static bool AppendLine(std::string_view name, std::string_view line, size_t maxBytes);

    // A file that these fail to write is logged once, and once more when it is written again.
};
