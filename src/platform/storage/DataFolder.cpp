/*
 * Claims one folder for the process and does small reads, whole-file replacements and capped log
 * appends inside it. The open folder is kept in one shared claim, and the file operations find
 * their paths through it, so until Open has succeeded they return nothing or do nothing. The
 * outcome of each attempted write goes through one reporter, which remembers the failing files by
 * name.
 */
#include "platform/storage/DataFolder.h"

#include "platform/core/Console.h"
#include "platform/core/Error.h"
#include "platform/core/Global.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

/// The claim is a lock on the folder itself: it needs no write access, and a crash cannot leave it behind.
struct FolderClaim {
    // Absolute once set; empty means that no folder is open.
    std::filesystem::path path;
    // The lock lasts as long as this stays open, so it is held until the claim is destroyed.
    int descriptor = -1;

    ~FolderClaim() {
        if (descriptor >= 0)
            close(descriptor);
    }
};

/// The files whose last write failed. A failure is logged once for each, until a write to it succeeds again: a disk
/// that stays full would otherwise fill the log with one line a write.
struct FailingFiles {
    std::set<std::string, std::less<>> names;
};

/// `cause` says why a write failed.
bool Report(std::string_view name, bool written, const std::string& cause = {}) {
    // A name stays in the set from its first failed write to its next good one: three failures and
    // then a success make two log lines.
    std::set<std::string, std::less<>>& failing = Global<FailingFiles>().names;
    if (written) {
        if (const auto found = failing.find(name); found != failing.end()) {
            failing.erase(found);
            Console::Log("{} is written again.", name);
        }
    } else if (failing.emplace(name).second) {
        Console::LogWarning("Cannot write to {} ({}). Its changes are lost until it can be written again.", name,
                            cause);
    }
    return written;
}

std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::filesystem::path DataFolder::Default() {
    // An unset variable gives an empty path, which is not absolute, so one test covers both that
    // and a relative path.
    const std::filesystem::path dataHome = EnvironmentPath("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : EnvironmentPath("HOME") / ".local/share") / "plyfold";
}

void DataFolder::Open(const std::filesystem::path& path) {
    FolderClaim& claim = Global<FolderClaim>();
    Require(claim.path.empty(), "A data folder is already open.");

    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Opening decides whether the folder can be used; the error from making it only serves the
    // message. O_CLOEXEC keeps a started program from inheriting the descriptor and holding the
    // lock after the game ends.
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        Console::LogError("Cannot use the data folder {} ({}). Progress will not be saved.", path.string(),
                          error ? error.message() : std::generic_category().message(errno));
        return;
    }
    // Only EWOULDBLOCK means that another holds the lock. Any other error, as from a file system
    // without locks, lets the game go on with the folder.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        Fail("The game is already running with the data folder {}.", path.string());
    }
    claim.descriptor = descriptor;
    claim.path = std::filesystem::absolute(path);
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) {
    const std::filesystem::path& folder = Global<FolderClaim>().path;
    return folder.empty() ? std::nullopt : std::optional(folder / name);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    // With no folder open the path is empty, which fails to open like a missing file.
    const std::ifstream file(PathOf(name).value_or(""), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void DataFolder::Write(std::string_view name, std::string_view content) {
    const auto path = PathOf(name);
    if (!path)
        return;
    // The draft lies in the same folder, so the rename stays within one file system and replaces
    // the old file in one step.
    const std::string draft = path->string() + ".new";
    std::error_code error;
    // Flushing brings a full disk to light here, before the rename could put a partial draft in
    // place.
    if (!(std::ofstream(draft, std::ios::binary) << content).flush().good())
        error = errno ? std::error_code(errno, std::generic_category()) : std::make_error_code(std::errc::io_error);
    else
        std::filesystem::rename(draft, *path, error);
    if (error) {
        // What reached the disk of the draft is of no use, and takes room.
        std::error_code ignored;
        // A separate code, so that the cleanup does not overwrite the error reported below.
        std::filesystem::remove(draft, ignored);
    }
    Report(name, !error, error.message());
}

bool DataFolder::AppendLine(std::string_view name, std::string_view line, size_t maxBytes) {
    const auto path = PathOf(name);
    if (!path)
        return false;
    std::error_code error;
    // The `>=` makes room for the newline: with a limit of 100, a file of 90 bytes and a line of
    // 10 would come to 101, so the file is moved first. A missing file sets the error and skips
    // the move.
    if (const auto size = std::filesystem::file_size(*path, error); !error && size + line.size() >= maxBytes)
        std::filesystem::rename(*path, path->string() + ".old", error);
    std::ofstream file(*path, std::ios::binary | std::ios::app);
    const bool written = (file << line << '\n').flush().good();
    return Report(name, written, written ? "" : std::generic_category().message(errno));
}
