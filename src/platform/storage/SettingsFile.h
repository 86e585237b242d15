#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

using SettingValue = std::variant<int64_t, double, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;
using SettingKeys = std::set<std::string, std::less<>>;

/// The SQLite file behind `Settings`: one table, `settings(key TEXT PRIMARY KEY, value)`.
class SettingsFile {
public:
    /// What every operation throws when the file or the disk lets it down.
    struct Failure : std::runtime_error {
        Failure(const std::string& reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}

        /// The content is at fault, rather than the disk or the access rights.
        bool damaged;
    };

    /// Every value of an existing file, even on a disk that is full or read-only.
    static SettingValues Read(const std::filesystem::path& path);

    /// Opens the file for writing, and makes it when there is none.
    explicit SettingsFile(const std::filesystem::path& path);

    /// In one transaction, gives each of `keys` its entry of `values`, or deletes it when it has none. After a failure
    /// the object is of no more use, and destroying it rolls the transaction back.
    void Write(const SettingValues& values, const SettingKeys& keys);

    /// Moves the write-ahead log into the file and onto the disk. This can take milliseconds.
    void Checkpoint();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    SettingsFile(const std::string& name, int flags);

    SettingValues ReadAll();
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    bool Step(const Statement& statement);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> _database;
};
