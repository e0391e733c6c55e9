#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/store.h"

struct sqlite3;

namespace bw::platform {

class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        Damaged,  ///< The file is not a whole save.
        Locked,   ///< Another program has it.
        Disk      ///< It may be fine, but the disk is full, read-only or failing.
    };

    DatabaseError(Cause cause, const std::string& message) : std::runtime_error(message), cause(cause) {}

    Cause cause;
};

/// One SQLite file with one table of values. Everything here throws a DatabaseError when it fails.
class ValueDatabase {
public:
    enum class Access {
        Write,
        Read,          ///< With what is in the write-ahead log; fails if it must make that log and cannot.
        ReadMainFile,  ///< Without the log, touching nothing.
        Create
    };

    /// Makes or replaces a file in one step, so that it is never found half written.
    static void WriteWhole(const std::string& path, const StoredValues& values);

    ValueDatabase(const std::string& path, Access access);

    /// Checks the whole file first. Until that has passed, nothing is written to it.
    StoredValues Read();
    /// From now on a transaction is an append to the log, with no wait for the disk.
    void StartLogging();
    /// Brings those keys in line with `values`, in one transaction.
    void Write(const StoredValues& values, const std::set<std::string>& keys);
    /// Moves the log into the main file and waits for the disk.
    void Checkpoint();

private:
    class Statement;

    void Run(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace bw::platform
