#include "platform/value_database.h"

#include <sqlite3.h>

#include <cstdio>

namespace bw::platform {
namespace {

using Cause = DatabaseError::Cause;

int Checked(int result) {
    switch (result & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // Our statements are sound, so it is the table that is missing.
            throw DatabaseError(Cause::Damaged, sqlite3_errstr(result));
        case SQLITE_BUSY: throw DatabaseError(Cause::Locked, sqlite3_errstr(result));
        default: throw DatabaseError(Cause::Disk, sqlite3_errstr(result));
    }
}

/// Escapes what would otherwise start an option or an escape in a file name.
std::string UriOf(const std::string& path) {
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (char c : path) uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
    return uri;
}

const char* UriOptions(ValueDatabase::Access access) {
    switch (access) {
        case ValueDatabase::Access::Write: return "?mode=rw";
        case ValueDatabase::Access::Read: return "?mode=ro&vfs=unix-none";  // A reader cannot take our lock.
        case ValueDatabase::Access::ReadMainFile: return "?mode=ro&immutable=1";
        case ValueDatabase::Access::Create: break;
    }
    return "?mode=rwc";
}

}  // namespace

class ValueDatabase::Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        Checked(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int place, int value) { Checked(sqlite3_bind_int(statement_, place, value)); }
    void Bind(int place, float value) { Checked(sqlite3_bind_double(statement_, place, value)); }
    void Bind(int place, const std::string& text) {
        Checked(
            sqlite3_bind_text(statement_, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }

    /// False when there are no more rows.
    bool Step() { return Checked(sqlite3_step(statement_)) == SQLITE_ROW; }
    void RunAndReset() {
        Step();
        sqlite3_reset(statement_);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }
    StoredValue Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement_, column);
            case SQLITE_TEXT: return Text(column);
            default: return static_cast<float>(sqlite3_column_double(statement_, column));
        }
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

void ValueDatabase::WriteWhole(const std::string& path, const StoredValues& values) {
    const std::string draft = path + ".new";
    std::remove(draft.c_str());
    try {
        ValueDatabase database(draft, Access::Create);
        // The log takes a whole page for each one that a tick touches, so small pages keep it small.
        database.Run("PRAGMA page_size = 1024; PRAGMA journal_mode = OFF");
        database.Run("CREATE TABLE pref (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        std::set<std::string> keys;
        for (const auto& [key, value] : values) keys.insert(key);
        database.Write(values, keys);
    } catch (const DatabaseError&) {
        std::remove(draft.c_str());  // A full disk leaves no half-made file behind.
        throw;
    }
    if (std::rename(draft.c_str(), path.c_str()) != 0) {
        std::remove(draft.c_str());
        throw DatabaseError(Cause::Disk, "cannot replace " + path);
    }
}

ValueDatabase::ValueDatabase(const std::string& path, Access access) : database_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2((UriOf(path) + UriOptions(access)).c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    database_.reset(opened);
    Checked(result);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // With one user the log needs no shared index file, and a transaction takes no lock.
    Run("PRAGMA locking_mode = EXCLUSIVE");
}

StoredValues ValueDatabase::Read() {
    if (Statement check(database_.get(), "PRAGMA integrity_check(1)");
        !check.Step() || check.Text(0) != "ok") {
        throw DatabaseError(Cause::Damaged, "the file fails its check");
    }
    StoredValues values;
    Statement rows(database_.get(), "SELECT key, value FROM pref");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

void ValueDatabase::StartLogging() {
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A checkpoint waits for the disk, so leave it to pauses and the end. The limit, some 35 MB, is only
    // reached after ten minutes of writing on every tick.
    Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 36000");
    // Until something has read through the new log, a checkpoint of a file that has just changed to logging
    // fails with "database table is locked".
    Run("SELECT count(*) FROM pref");
}

void ValueDatabase::Write(const StoredValues& values, const std::set<std::string>& keys) {
    Run("BEGIN");
    try {
        Statement put(database_.get(), "INSERT OR REPLACE INTO pref VALUES (?, ?)");
        Statement drop(database_.get(), "DELETE FROM pref WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                put.Bind(1, key);
                std::visit([&](const auto& value) { put.Bind(2, value); }, found->second);
                put.RunAndReset();
            } else {
                drop.Bind(1, key);
                drop.RunAndReset();
            }
        }
        Run("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void ValueDatabase::Checkpoint() {
    Run("PRAGMA wal_checkpoint(TRUNCATE)");
}

void ValueDatabase::Run(const char* sql) {
    Checked(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace bw::platform
