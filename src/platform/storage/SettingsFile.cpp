/*
 * Keeps settings as rows of key and value over one SQLite connection, and turns the error codes it
 * checks into a thrown Failure. Reading examines the file's structure before it loads the rows;
 * writing stores or deletes the given keys in one transaction. A Failure also says whether the
 * file counts as damaged, which decides here whether a second way of reading is tried.
 */
#include "platform/storage/SettingsFile.h"

#include <sqlite3.h>

namespace {

/// Only reading waits for another program's lock. A write fails at once and is retried, so no frame stalls.
constexpr int ReadPatienceMilliseconds = 1000;

/// Names the file so that SQLite reads it without making any lock or log file beside it.
std::string ImmutableUri(const std::filesystem::path& path) {
    // A file a#1.db becomes file:a%231.db?immutable=1. Left as it is, "#" would end the path and
    // "?" would start the parameters, and "%" has to be escaped because it begins an escape.
    std::string uri = "file:";
    for (const char c : path.string())
        uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
    return uri + "?immutable=1";
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    // The text is fetched before its size, because fetching may convert the value and change its
    // length. Null, as for an SQL NULL, becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the text must stay unchanged
    // until the statement has run.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
    if (const auto* integer = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    return BindText(statement, index, std::get<std::string>(value));
}

} // namespace

void SettingsFile::Closer::operator()(sqlite3* database) const {
    // SQLite refuses to close a connection that still has statements, so they must be finalized
    // first. Here they are locals of the methods, and are gone by then.
    sqlite3_close(database);
}

void SettingsFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingValues SettingsFile::Read(const std::filesystem::path& path) {
    try {
        // Without the CREATE flag, a missing file is a failure and no empty database appears in
        // its place.
        return SettingsFile(path, SQLITE_OPEN_READWRITE).ReadAll();
    } catch (const Failure& failure) {
        if (failure.damaged)
            throw;
        // A database in WAL mode normally needs files beside it, which a folder without write
        // access does not allow. This way does without them.
        return SettingsFile(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
    }
}

SettingsFile::SettingsFile(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that the throw closes it and the message can be read from it.
    _database.reset(database);
    Check(result);
}

SettingsFile::SettingsFile(const std::filesystem::path& path)
    : SettingsFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // In WAL mode, NORMAL syncs at checkpoints and not at each commit: a power cut may cost the
    // latest commits but does not corrupt the file. The `value` column has no type, so integers,
    // floats and texts come back as they were stored.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
}

SettingValues SettingsFile::ReadAll() {
    sqlite3_busy_timeout(_database.get(), ReadPatienceMilliseconds);
    // Reading the rows would not notice a broken index, which would make every later write fail.
    if (const Statement check = Prepare("PRAGMA integrity_check(1)");
        !Step(check) || ColumnText(check.get(), 0) != "ok")
        throw Failure(sqlite3_errstr(SQLITE_CORRUPT), true);

    SettingValues values;
    for (const Statement rows = Prepare("SELECT key, value FROM settings"); Step(rows);) {
        sqlite3_stmt* row = rows.get();
        // Rows that hold a NULL or a blob match no case and are left out.
        if (const int type = sqlite3_column_type(row, 1); type == SQLITE_INTEGER)
            values[ColumnText(row, 0)] = static_cast<int64_t>(sqlite3_column_int64(row, 1));
        else if (type == SQLITE_FLOAT)
            values[ColumnText(row, 0)] = sqlite3_column_double(row, 1);
        else if (type == SQLITE_TEXT)
            values[ColumnText(row, 0)] = ColumnText(row, 1);
    }
    return values;
}

// A key with an entry in `values` is stored and one without is deleted: values {a: 1} with keys
// {a, b} store a and delete b. A throw after BEGIN can leave the transaction open, so the caller
// must drop this object after a Failure.
void SettingsFile::Write(const SettingValues& values, const SettingKeys& keys) {
    const Statement store = Prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
    const Statement erase = Prepare("DELETE FROM settings WHERE key = ?1");
    // IMMEDIATE takes the write lock at once, so another program's lock shows here and not midway
    // through the keys.
    Execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        const Statement& statement = entry == values.end() ? erase : store;
        Check(BindText(statement.get(), 1, key));
        if (entry != values.end())
            Check(BindValue(statement.get(), 2, entry->second));
        Step(statement);
        // A statement that has run takes new bindings only after a reset.
        sqlite3_reset(statement.get());
    }
    Execute("COMMIT");
}

void SettingsFile::Checkpoint() {
    // Copies the log into the database and cuts it to nothing, waiting for the disk.
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

SettingsFile::Statement SettingsFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void SettingsFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

// True while there is a row to read, false at the end; errors throw.
bool SettingsFile::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void SettingsFile::Check(int result) const {
    // SQLITE_ERROR counts as damage because a file without the settings table gives it when the
    // query is prepared. A lock, a full disk or a file that cannot be opened does not.
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw Failure(sqlite3_errmsg(_database.get()),
                      result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
}
