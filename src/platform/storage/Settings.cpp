/*
 * Keeps the settings in memory and carries changes to a database file in batches. Setters and
 * deletions change the values and note the key as unsaved; a save writes just the noted keys. Load
 * sets the path, so nothing reaches the disk before it has run. After that, Commit saves what one
 * frame has gathered and holds off for a while after a failure, while Flush saves at once. With a
 * path set, noted keys are forgotten only after their write has succeeded, so a failed save is
 * made up for by a later one.
 */
#include "platform/storage/Settings.h"

#include "platform/core/Console.h"
#include "platform/core/Global.h"
#include "platform/core/Numbers.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsFile.h"

#include <cmath>
#include <optional>

namespace {

namespace fs = std::filesystem;

constexpr int FramesBetweenRetries = 60;
/// The endings of a database's own name and of the files that SQLite keeps beside it.
constexpr const char* DatabaseSuffixes[] = {"", "-wal", "-shm", "-journal"};

struct SettingsState {
    SettingValues values;
    // Keys whose value may differ from the file's. One that is missing from `values` is to be
    // deleted there.
    SettingKeys unsaved;
    /// Each key read since the load, whether it was there or not. A key is added once, so reading allocates no more.
    SettingKeys asked;
    /// Empty while the store lives in memory.
    fs::path path;
    // Opened by the first save and dropped after a failure, so that the next try opens the file
    // afresh.
    std::optional<SettingsFile> file;
    // True from the first failed save to the next good one, so that a run of failures is logged
    // once.
    bool failing = false;
    int framesUntilRetry = 0;
    int64_t commits = 0;
};

void NoteAsked(std::string_view key) {
    SettingKeys& asked = Global<SettingsState>().asked;
    if (!asked.contains(key))
        asked.emplace(key);
}

// Null both for a missing key and for a value of another type. The pointer leads into the map, so
// use it before the entry changes.
template <class T>
const T* FindSetting(std::string_view key) {
    NoteAsked(key);
    const SettingValues& values = Global<SettingsState>().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

// `T` is the type held and `Value` the caller's: an int32_t is held as int64_t, a float as double.
// An equal value of the same type leaves nothing to save, while one of another type is replaced,
// type and all. The comparison is a lookup, so a key that is set counts as asked too.
template <class T, class Value>
void StoreSetting(std::string_view key, Value value) {
    if (const T* present = FindSetting<T>(key); present && *present == value)
        return;
    // A key that is there already is written over without making a copy of it: some are written every second.
    SettingsState& state = Global<SettingsState>();
    if (const auto entry = state.values.find(key); entry != state.values.end())
        entry->second = T(value);
    else
        state.values.emplace(std::string(key), T(value));
    if (!state.unsaved.contains(key))
        state.unsaved.emplace(key);
}

SettingKeys KeysOf(const SettingValues& values) {
    SettingKeys keys;
    for (const auto& [key, value] : values)
        keys.insert(keys.end(), key);
    return keys;
}

fs::path BackupOf(const fs::path& path) {
    return path.string() + ".backup";
}

/// The old copy is replaced only by a complete one. A failure is not logged: the next commit meets the same disk.
void WriteBackup(const fs::path& path, const SettingValues& values) {
    const std::string draft = BackupOf(path).string() + ".new";
    std::error_code ignored;
    // A draft left by an interrupted run, or a log beside it, would otherwise be opened and mixed
    // into the new copy.
    for (const char* suffix : DatabaseSuffixes)
        fs::remove(draft + suffix, ignored);
    try {
        SettingsFile file(draft);
        file.Write(values, KeysOf(values));
        // The rename below moves only the database file, so everything must first be brought over
        // from its log.
        file.Checkpoint();
    } catch (const SettingsFile::Failure&) {
        return;
    }
    fs::rename(draft, BackupOf(path), ignored);
}

// A backup that does not exist ends here as a failure to open, and gives nothing as well.
std::optional<SettingValues> ReadBackup(const fs::path& path) {
    try {
        return SettingsFile::Read(BackupOf(path));
    } catch (const SettingsFile::Failure&) {
        return std::nullopt;
    }
}

/// Gives the file a name that no other has, and returns it; nothing when it cannot be moved.
std::optional<fs::path> SetAside(const fs::path& path) {
    std::error_code error;
    std::string aside;
    // The empty name lets the loop run once before the first test. If settings.db.damaged-1
    // exists, the next choice is settings.db.damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    // The log can hold rows that the database lacks, and one left behind would sit beside the new
    // database of the same name, so all move together.
    for (const char* suffix : DatabaseSuffixes)
        fs::rename(path.string() + suffix, aside + suffix, error);
    // `error` tells only of the last rename, and companion files are often absent, so the moved
    // database itself is the proof of success.
    return fs::exists(aside, error) ? std::optional<fs::path>(aside) : std::nullopt;
}

void Recover(SettingsState& state, const SettingsFile::Failure& failure) {
    const auto aside = SetAside(state.path);
    const auto backup = ReadBackup(state.path);
    Console::LogError("Cannot read {} ({}). {}, and the game starts {}.", state.path.string(), failure.what(),
                      aside ? "It is kept as " + aside->filename().string() : "Nothing will be saved",
                      backup ? "from the last good copy" : "afresh");
    state.values = backup.value_or(SettingValues());
    // The new file starts empty, so every restored value has to be written to it.
    state.unsaved = KeysOf(state.values);
    // The unreadable file is still in its place. Without a path the store lives in memory and does
    // not write to it.
    if (!aside)
        state.path.clear();
}

void SaveSettings(SettingsState& state, bool waitForDisk) {
    if (state.path.empty()) {
        // With nowhere to save, the notes would only pile up.
        state.unsaved.clear();
        return;
    }
    try {
        if (!state.file)
            state.file.emplace(state.path);
        state.file->Write(state.values, state.unsaved);
        // Reached only when the transaction has committed; a throw above keeps the keys for the
        // next try. A checkpoint that fails below needs no keys, as their values are already in
        // the log.
        state.unsaved.clear();
        if (waitForDisk)
            state.file->Checkpoint();
        if (std::exchange(state.failing, false))
            Console::Log("The settings are being saved again.");
        state.framesUntilRetry = 0;
    } catch (const SettingsFile::Failure& failure) {
        // Closing the connection also rolls back a transaction that broke off halfway, which would
        // make the next BEGIN fail.
        state.file.reset();
        state.framesUntilRetry = FramesBetweenRetries;
        if (!std::exchange(state.failing, true))
            Console::LogError("Cannot save to {} ({}). The game goes on and keeps trying.", state.path.string(),
                              failure.what());
    }
}

} // namespace

int32_t Settings::GetInt(std::string_view key, int32_t defaultValue) {
    const auto* value = FindSetting<int64_t>(key);
    return value ? Saturate(*value) : defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = FindSetting<double>(key);
    // Converting a double beyond float's range is undefined, so 1e300 gives the default. So does
    // NaN, for which the comparison is false.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : defaultValue;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = FindSetting<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool Settings::HasKey(std::string_view key) {
    NoteAsked(key);
    return Global<SettingsState>().values.contains(key);
}

std::optional<SettingValue> Settings::Held(std::string_view key) {
    NoteAsked(key);
    const SettingValues& values = Global<SettingsState>().values;
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : std::optional<SettingValue>(entry->second);
}

std::vector<std::string> Settings::KeysAsked() {
    const SettingKeys& asked = Global<SettingsState>().asked;
    return {asked.begin(), asked.end()};
}

void Settings::SetInt(std::string_view key, int32_t value) {
    StoreSetting<int64_t>(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    StoreSetting<double>(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    StoreSetting<std::string>(key, value);
}

void Settings::DeleteKey(std::string_view key) {
    SettingsState& state = Global<SettingsState>();
    if (const auto entry = state.values.find(key); entry != state.values.end()) {
        // Noted before the erase, because the entry owns the key.
        state.unsaved.insert(entry->first);
        state.values.erase(entry);
    }
}

void Settings::DeleteAll() {
    SettingsState& state = Global<SettingsState>();
    state.unsaved.merge(KeysOf(state.values));
    state.values.clear();
}

void Settings::Load() {
    const auto path = DataFolder::PathOf("settings.db");
    if (!path)
        return;
    SettingsState& state = Global<SettingsState>();
    // Replaces the whole state: values set before the load, the asked keys and the commit count
    // all go, and an open file is closed.
    state = {.path = *path};
    if (std::error_code ignored; fs::exists(*path, ignored)) {
        try {
            state.values = SettingsFile::Read(*path);
            // The copy is made only after a good read, so a damaged file cannot replace it. Its
            // own failures stay inside, so they do not set off a recovery.
            WriteBackup(*path, state.values);
        } catch (const SettingsFile::Failure& failure) {
            Recover(state, failure);
        }
    }
    // Runs even with nothing unsaved: it creates the file right away, and writes out what a
    // recovery has restored.
    SaveSettings(state, false);
}

void Settings::Commit() {
    SettingsState& state = Global<SettingsState>();
    // After a failure the next 60 calls only count down while changes gather, and the one after
    // them tries again.
    if (state.framesUntilRetry > 0)
        --state.framesUntilRetry;
    else if (!state.unsaved.empty()) {
        // Counted before the save, so a try that fails counts as well.
        ++state.commits;
        SaveSettings(state, false);
    }
}

void Settings::Flush() {
    // Not skipped when nothing is unsaved: earlier commits may not have been brought from the log
    // to the database yet.
    SaveSettings(Global<SettingsState>(), true);
}

int64_t Settings::Commits() {
    return Global<SettingsState>().commits;
}
