/*
 * Turns each event into one JSON record, writes it to a capped log file and returns it, so that
 * callers can post the same record they stored.
 */
#include "services/backends/event_journal.h"

#include "engine/device/date_time.h"
#include "engine/device/device.h"

namespace bw {
namespace {

constexpr size_t kMaxFileBytes = 256 * 1024;

}  // namespace

EventJournal::EventJournal(const std::string& name)
    : file_(Device::DataFolder(), kMaxFileBytes, name, "jsonl") {}

Json EventJournal::Record(const std::string& event, const EventParameters& parameters) {
    Json record{{"time", DateTime::UtcNow().ToString() + "Z"}, {"event", event}};
    // Text stays a JSON string and a double becomes a number. Without parameters the record has no
    // "parameters" member at all.
    for (const auto& [name, value] : parameters)
        record["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
    file_.Write(JsonText(record));
    return record;
}

}  // namespace bw
