#include "platform/save_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/plain_file.h"
#include "platform/platform_error.h"

namespace bw::platform {
namespace {

namespace fs = std::filesystem;
using Access = ValueDatabase::Access;
using Cause = DatabaseError::Cause;

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

/// Gives a file and its log a name that nothing else has, so that somebody may still rescue them.
bool SetAside(const std::string& path) {
    std::string aside;
    for (int n = 1; aside.empty() || Exists(aside) || Exists(aside + "-wal"); ++n) {
        aside = fmt::format("{}.damaged-{}", path, n);
    }
    // The log goes first: left behind, it would be played into the next file of that name.
    std::error_code error;
    for (const char* suffix : {"-wal", "-journal", ""}) {
        if (Exists(path + suffix) && !error) fs::rename(path + suffix, aside + suffix, error);
    }
    return !error;
}

/// A renewal of the last good copy that failed is tried again after this many writes, so that a disk that
/// keeps refusing costs a flush only now and then.
constexpr int kWritesBetweenRenewals = 300;

/// The save and the logs that SQLite keeps beside it.
constexpr const char* kSideFiles[] = {"", "-wal", "-journal"};

/// True when the file or one of its logs is something other than a file, such as a pipe, which SQLite would
/// wait on for ever.
bool HasStrangeParts(const std::string& path) {
    for (const char* suffix : kSideFiles) {
        if (!IsPlainFileOrNothing(path + suffix)) return true;
    }
    return false;
}

}  // namespace

SaveFile::SaveFile(const std::string& folder)
    : path_(fs::path(folder) / "save.db"), backupPath_(fs::path(folder) / "save.backup.db") {
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder itself is locked, which works on a read-only disk and leaves nothing stale behind.
    folderHandle_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderHandle_ >= 0 && flock(folderHandle_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folderHandle_);
        throw PlatformError(fmt::format("The game is already running with the saves in {}.", folder));
    }
}

SaveFile::~SaveFile() {
    database_.reset();
    if (folderHandle_ >= 0) close(folderHandle_);
}

StoredValues SaveFile::Load(std::vector<std::string>& problems) {
    if (folderHandle_ < 0) return {};
    if (!Exists(path_)) return Rebuild(ReadBackup().value_or(StoredValues{}));

    // Something that is not a file, such as a pipe, is treated as a damaged save: opening it could hang.
    if (!HasStrangeParts(path_)) {
        try {
            return OpenForWriting();
        } catch (const DatabaseError& error) {
            if (error.cause == Cause::Locked)
                throw PlatformError(fmt::format("Another program is using {}.", path_));
            if (error.cause == Cause::Disk) return ReadWithoutWriting();
        }
    }
    const std::optional<StoredValues> backup = ReadBackup();
    problems.emplace_back(backup ? "Your saved game was damaged, so the last good copy has been loaded."
                                 : "Your saved game was damaged and could not be loaded.");
    return Rebuild(backup.value_or(StoredValues{}));
}

StoredValues SaveFile::OpenForWriting() {
    // SQLite would take an empty file for a new one, and delete its log.
    std::error_code error;
    if (fs::file_size(path_, error) == 0) throw DatabaseError(Cause::Damaged, "the file is empty");

    ValueDatabase database(path_, Access::Write);
    StoredValues values = database.Read();
    database.StartLogging();
    database_ = std::move(database);

    backupIsStale_ = ReadBackup() != values;
    Secure(values);
    // A copy of nothing is no copy: the first tick that saves anything renews it.
    if (values.empty()) renewAfterWrites_ = 0;
    return values;
}

StoredValues SaveFile::Rebuild(const StoredValues& values) {
    try {
        if (!SetAside(path_)) return values;
        ValueDatabase::WriteWhole(path_, values);
        return OpenForWriting();
    } catch (const DatabaseError&) {
        return values;  // The first write will tell the player that nothing is being saved.
    }
}

StoredValues SaveFile::ReadWithoutWriting() {
    for (Access access : {Access::Read, Access::ReadMainFile}) {
        try {
            return ValueDatabase(path_, access).Read();
        } catch (const DatabaseError&) {
            continue;
        }
    }
    return ReadBackup().value_or(StoredValues{});
}

std::optional<StoredValues> SaveFile::ReadBackup() {
    if (!IsPlainFileOrNothing(backupPath_)) {
        Warn(
            SetAside(backupPath_)
                ? fmt::format("{} was not a file, so it has been moved aside and is made afresh", backupPath_)
                : fmt::format("{} is not a file and cannot be moved aside", backupPath_));
        return std::nullopt;
    }
    try {
        return ValueDatabase(backupPath_, Access::ReadMainFile).Read();
    } catch (const DatabaseError& error) {
        if (error.cause == Cause::Damaged) SetAside(backupPath_);
        return std::nullopt;
    }
}

void SaveFile::Write(const StoredValues& values, const std::set<std::string>& keys) {
    if (!database_) throw DatabaseError(Cause::Disk, "the save cannot be opened for writing");
    database_->Write(values, keys);
    backupIsStale_ = true;
    if (renewAfterWrites_ && (*renewAfterWrites_)-- <= 0) Secure(values);
}

void SaveFile::Secure(const StoredValues& values) {
    if (!database_ || !backupIsStale_) return;
    try {
        database_->Checkpoint();
        ValueDatabase::WriteWhole(backupPath_, values);
        backupIsStale_ = false;
        renewAfterWrites_.reset();
    } catch (const DatabaseError& error) {
        // The values are in the log and the older copy stands, so nothing is lost yet.
        Warn(fmt::format("The last good copy of the save cannot be renewed: {}", error.what()));
        renewAfterWrites_ = kWritesBetweenRenewals;
    }
}

std::vector<std::string> SaveFile::TakeWarnings() {
    return std::exchange(warnings_, {});
}

void SaveFile::Warn(const std::string& warning) {
    if (told_.insert(warning).second) warnings_.push_back(warning);
}

}  // namespace bw::platform
