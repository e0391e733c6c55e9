#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bw::platform {

class SaveFile;

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The saved values. Reads and writes act on memory; `Commit` takes the writes to disk, all or none.
class Store {
public:
    /// Keeps its values in memory only, until `Open`.
    Store();
    /// Commits what is left.
    ~Store();

    /// Replaces the values with those saved in the folder, which is made if need be, and saves there from now
    /// on. Throws a PlatformError when another copy of the game has the folder; any other trouble is a
    /// problem for `TakeProblems`, and play goes on.
    void Open(const std::string& folder);

    /// Null when there is no such key.
    const StoredValue* Find(std::string_view key) const;
    const StoredValues& Values() const { return values_; }
    void Set(std::string_view key, StoredValue value);
    void Erase(std::string_view key);
    void Clear();

    /// One transaction, without waiting for the disk. Writes that fail are tried again with later ones.
    void Commit();
    /// Commits and waits for the disk: for when the game may not get to run again.
    void Flush();
    /// Makes the next `Commit` also wait for the disk and renew the last good copy, so that a damaged save
    /// loses none of what it wrote.
    void KeepSafe() { keepSafe_ = true; }

    /// Sentences for the player about a damaged or unwritable save. Each trouble is told once.
    std::vector<std::string> TakeProblems();
    /// Lines for the log only, such as a last good copy that cannot be renewed. Each trouble is told once.
    std::vector<std::string> TakeWarnings();

private:
    void Write();

    StoredValues values_;
    std::set<std::string> changed_;
    std::unique_ptr<SaveFile> file_;
    std::vector<std::string> problems_;
    int commitsUntilRetry_ = 0;
    bool toldOfFailure_ = false;
    bool keepSafe_ = false;
};

}  // namespace bw::platform
