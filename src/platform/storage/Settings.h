// The player's saved values. Reads come from memory, and the writes of a frame reach `settings.db` together or not at
// all. No fault of the file or the disk stops the game or loses what was already saved.
#pragma once

#include "platform/storage/SettingsFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The key-value settings store. Reading a key as another type than it holds gives the default.
class Settings {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    /// What the key holds, whatever its type, so that a caller can name it when a read gave another value.
    static std::optional<SettingValue> Held(std::string_view key);
    /// Every key read or asked about since the load, present or not: the keys whose values the game depends on.
    static std::vector<std::string> KeysAsked();

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Reads the data folder's file and saves to it from now on; with no data folder the store stays in memory. A file
    /// that cannot be read is set aside, and the copy made at the last good start takes its place.
    static void Load();

    /// Saves what has changed, in one transaction. The host calls it once a frame. A failure is logged once, and
    /// retried about every second.
    static void Commit();

    /// Commits now, even after a recent failure, and waits for the disk. For a pause and for quitting.
    static void Flush();

    /// How many times `Commit` has found writes to save, so that a measurement can tell the frames that store.
    static int64_t Commits();
};
