#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/value_database.h"

namespace bw::platform {

/// The save on disk: "save.db", its last good copy "save.backup.db", and the claim on their folder that keeps
/// a second game out. The claim ends with the process, however that ends.
class SaveFile {
public:
    /// Throws a PlatformError when another copy of the game has the folder.
    explicit SaveFile(const std::string& folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// The newest values that can be had. A damaged file is set aside under another name, and `problems` gets
    /// a sentence about it. Throws a PlatformError when another program has the file.
    StoredValues Load(std::vector<std::string>& problems);

    /// Throws a DatabaseError when the disk refuses, or did so at `Load`.
    void Write(const StoredValues& values, const std::set<std::string>& keys);
    /// Waits for the disk and renews the last good copy, as far as the disk allows. A renewal that fails is
    /// tried again with a later write.
    void Secure(const StoredValues& values);

    /// Lines for the log about a last good copy that cannot be kept. Each is told once.
    std::vector<std::string> TakeWarnings();

private:
    StoredValues OpenForWriting();
    StoredValues Rebuild(const StoredValues& values);
    StoredValues ReadWithoutWriting();
    std::optional<StoredValues> ReadBackup();
    void Warn(const std::string& warning);

    std::string path_;
    std::string backupPath_;
    int folderHandle_ = -1;
    std::optional<ValueDatabase> database_;
    bool backupIsStale_ = false;
    /// Set while the last good copy needs renewing: the writes to wait before trying.
    std::optional<int> renewAfterWrites_;
    std::vector<std::string> warnings_;
    std::set<std::string> told_;
};

}  // namespace bw::platform
