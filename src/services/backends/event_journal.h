#pragma once

#include "platform/log_file.h"
#include "services/backends/analytics.h"
#include "services/support/json.h"

namespace bw {

/// A size-capped file of JSON lines in the data folder.
class EventJournal {
public:
    /// The file is `name` with ".jsonl".
    explicit EventJournal(const std::string& name);

    /// Appends the event with its time, and gives the record.
    Json Record(const std::string& event, const EventParameters& parameters);

private:
    platform::LogFile file_;
};

}  // namespace bw
