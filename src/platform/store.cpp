/*
 * Keeps the saved values in memory, with the set of keys that changed since they were last
 * written. `Commit` and `Flush` pass both to the file through `Write`, and the set stays as it is
 * when the disk refuses, so a later write takes the failed changes along with newer ones.
 */
#include "platform/store.h"

#include <utility>

#include "platform/save_file.h"

namespace bw::platform {
namespace {

/// A disk that has refused is left in peace for this many ticks.
constexpr int kCommitsBetweenRetries = 300;

}  // namespace

Store::Store() = default;

Store::~Store() {
    Flush();
}

void Store::Open(const std::string& folder) {
    Flush();
    // The old claim on the folder must go first, or reopening the same folder would find it locked
    // by this very process.
    file_.reset();
    auto file = std::make_unique<SaveFile>(folder);
    values_ = file->Load(problems_);
    file_ = std::move(file);
    changed_.clear();
}

const StoredValue* Store::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void Store::Set(std::string_view key, StoredValue value) {
    if (const StoredValue* old = Find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void Store::Erase(std::string_view key) {
    // A changed key that has no value is what tells the database to delete the row.
    if (values_.erase(std::string(key))) changed_.emplace(key);
}

void Store::Clear() {
    for (const auto& [key, value] : values_) changed_.insert(key);
    values_.clear();
}

void Store::Commit() {
    if (commitsUntilRetry_ > 0) {
        --commitsUntilRetry_;
    } else {
        Write();
    }
    // After a failed write the request stays pending, since the copy is renewed only when no
    // change is unsaved.
    if (keepSafe_ && changed_.empty()) {
        if (file_) file_->Secure(values_);
        keepSafe_ = false;
    }
}

void Store::Flush() {
    Write();
    if (file_ && changed_.empty()) file_->Secure(values_);
}

void Store::Write() {
    if (changed_.empty()) return;
    try {
        if (file_) file_->Write(values_, changed_);
        changed_.clear();
    } catch (const DatabaseError&) {
        commitsUntilRetry_ = kCommitsBetweenRetries;
        if (!std::exchange(toldOfFailure_, true)) {
            problems_.emplace_back("Your progress cannot be saved. The disk may be full or read-only.");
        }
    }
}

std::vector<std::string> Store::TakeProblems() {
    return std::exchange(problems_, {});
}

std::vector<std::string> Store::TakeWarnings() {
    return file_ ? file_->TakeWarnings() : std::vector<std::string>{};
}

}  // namespace bw::platform
