#pragma once

#include "platform/core/DateTime.h"
#include "platform/storage/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>

/// The player's saved values, by type.
namespace UserData {

/// A saved text as a log line shows it: quoted, with what cannot be printed escaped, and cut short.
std::string Quoted(std::string_view text);

/// Says that the value saved under `key` is used as another. Every rule that changes a saved value as it loads, which
/// only a damaged or foreign save or a catalogue changed since can make happen, says so in this one line. A key is
/// named once, though the owners that share it each read it.
void WarnChanged(std::string_view key, std::string_view saved, std::string_view used);

/// Says so, in that line, when the store holds under `key` other than `loaded` as the store keeps it: a value of
/// another type, which reads as the default, or a number that the read cut to fit. A real is compared at the store's
/// single precision. `used` is how the line shows `loaded`.
void WarnUnlessHeld(std::string_view key, const SettingValue& loaded, std::string_view used);

/// A saved count held to its range, with that line when it lay outside, lay beyond 32 bits or was no integer.
int32_t LoadCount(std::string_view key, int32_t fallback, std::optional<int32_t> minimum = std::nullopt,
                  std::optional<int32_t> maximum = std::nullopt);

} // namespace UserData

/// How a `T` is kept in the settings store. Specialise it to save another type, such as a record in JSON, with
///
///     static T Load(std::string_view key, const T& fallback);
///     static void Save(std::string_view key, const T& value);
template <class T>
struct UserDataFormat;

/// Integers, and enumerations by their numbers.
template <class T>
requires std::is_enum_v<T> || std::is_same_v<T, int32_t>
struct UserDataFormat<T> {
    static T Load(std::string_view key, T fallback) {
        return static_cast<T>(UserData::LoadCount(key, static_cast<int32_t>(fallback)));
    }
    static void Save(std::string_view key, T value) { Settings::SetInt(key, static_cast<int32_t>(value)); }
};

/// Only 1 is true.
template <>
struct UserDataFormat<bool> {
    static bool Load(std::string_view key, bool fallback) {
        const bool value = Settings::GetInt(key, fallback) == 1;
        UserData::WarnUnlessHeld(key, int64_t{value}, fmt::to_string(value));
        return value;
    }
    static void Save(std::string_view key, bool value) { Settings::SetInt(key, value); }
};

template <>
struct UserDataFormat<float> {
    static float Load(std::string_view key, float fallback) {
        const float value = Settings::GetFloat(key, fallback);
        UserData::WarnUnlessHeld(key, double{value}, fmt::to_string(value));
        return value;
    }
    static void Save(std::string_view key, float value) { Settings::SetFloat(key, value); }
};

template <>
struct UserDataFormat<std::string> {
    static std::string Load(std::string_view key, const std::string& fallback) {
        std::string value = Settings::GetString(key, fallback);
        UserData::WarnUnlessHeld(key, value, UserData::Quoted(value));
        return value;
    }
    static void Save(std::string_view key, const std::string& value) { Settings::SetString(key, value); }
};

/// The tick count as text. Any other value but an empty text counts as absent, and is named in a warning.
template <>
struct UserDataFormat<DateTime> {
    static DateTime Load(std::string_view key, DateTime fallback) {
        const std::string text = Settings::GetString(key);
        if (const auto time = DateTime::ParseTicks(text))
            return *time;
        UserData::WarnUnlessHeld(key, std::string(), fallback.TicksText());
        return fallback;
    }
    static void Save(std::string_view key, DateTime value) { Settings::SetString(key, value.TicksText()); }
};

namespace UserData {

template <class T>
T Load(std::string_view key, const T& fallback = {}) {
    return UserDataFormat<T>::Load(key, fallback);
}

template <class T>
void Save(std::string_view key, const T& value) {
    UserDataFormat<T>::Save(key, value);
}

/// Moves what an older version kept under `legacyKey`, if anything, over `key`. An old value that cannot be read as a
/// `T` leaves the key's own, or else `fallback`.
template <class T>
void Migrate(std::string_view legacyKey, std::string_view key, const T& fallback = {}) {
    if (legacyKey.empty() || !Settings::HasKey(legacyKey))
        return;
    Save(key, Load<T>(legacyKey, Load<T>(key, fallback)));
    Settings::DeleteKey(legacyKey);
}

/// The same for a count, of which the greater is kept.
inline void MigrateGreater(std::string_view legacyKey, std::string_view key) {
    if (!Settings::HasKey(legacyKey))
        return;
    const int32_t legacy = LoadCount(legacyKey, 0);
    Settings::SetInt(key, std::max(legacy, LoadCount(key, legacy)));
    Settings::DeleteKey(legacyKey);
}

} // namespace UserData
