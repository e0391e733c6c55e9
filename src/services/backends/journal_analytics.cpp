/*
 * Writes each analytics event to a local journal first and then, if an address is set, posts the
 * same record in a sequence of its own. A failed post is logged and not retried, but the journal
 * keeps the event.
 */
#include "engine/gameplay.h"
#include "services/backends/event_journal.h"
#include "services/support/service_settings.h"
#include "services/support/web.h"

namespace bw {

/// Keeps events in "analytics.jsonl", and posts each to the settings' address if there is one.
class JournalAnalytics : public Component, public IAnalytics {
public:
    void CheckDependencies(std::function<void(bool)> onChecked) override { onChecked(true); }

    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        const Json record = journal_.Record(name, parameters);
        const std::string& address = ServiceSettings::Get().analyticsAddress;
        if (!address.empty()) StartSequence(Post({address, JsonText(record)}));
    }

private:
    // Takes the request by value, because the sequence outlives the LogEvent call that made it.
    static Sequence Post(WebRequest request) {
        WebResult result;
        co_await FetchFromWeb(request, result);
        if (!result.Succeeded()) LogWarning("An analytics event was not delivered: {}", result.error);
    }

    EventJournal journal_{"analytics"};
};

BW_COMPONENT(JournalAnalytics);

}  // namespace bw
