/*
 * Journals sessions and ad revenue, then passes each record to Deliver, which posts it if an
 * address is set and reports the outcome to the handler for that kind of event. The answer can
 * also carry an attribution or a deep link, which go to their own handlers in config_.
 * StartTracking must come first, since it supplies the token and the handlers.
 */
#include "engine/gameplay.h"
#include "services/backends/attribution.h"
#include "services/backends/event_journal.h"
#include "services/support/service_settings.h"
#include "services/support/web.h"

namespace bw {

/// Keeps sessions and revenue in "attribution.jsonl", and posts each with the token to the settings' address
/// if there is one. docs/services.md lists what the answer may hold.
class JournalAttribution : public Component, public IAttribution {
public:
    void StartTracking(AttributionConfig config) override {
        config_ = std::move(config);
        const Json record = journal_.Record("session", {{"environment", EnumName(config_.environment)}});
        StartSequence(Deliver(record, config_.onSession));
    }

    void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency) override {
        const Json record =
            journal_.Record("ad_revenue", {{"source", source}, {"revenue", revenue}, {"currency", currency}});
        StartSequence(Deliver(record, config_.onEvent));
    }

private:
    // Both parameters are copies, because the sequence can wait for the web long after its caller
    // has returned.
    Sequence Deliver(Json record, std::function<void(const TrackingResult&)> report) {
        WebRequest request{ServiceSettings::Get().attributionAddress};
        WebResult result;
        if (!request.address.empty()) {
            // Added after the journal has written the record, so the token goes out with the post
            // but never into the file.
            record["token"] = config_.appToken;
            request.json = JsonText(record);
            co_await FetchFromWeb(request, result);
        }
        // A failed request yields a null answer, so the two contains checks below find nothing and
        // only the tracking result is reported.
        const Json answer = result.Succeeded() ? ParseJsonObject(result.body) : Json();
        if (report) report(ResultOf(record, result, answer));
        if (answer.contains("attribution")) config_.onAttribution(AttributionIn(answer));
        if (answer.contains("deeplink")) {
            const std::string link = MemberText(answer, "deeplink");
            // A "deeplink" member with empty text still calls the handler, with no value, which
            // differs from an answer without the member.
            config_.onDeferredDeeplink(link.empty() ? std::nullopt : std::optional(link));
        }
    }

    static TrackingResult ResultOf(const Json& record, const WebResult& result, const Json& answer) {
        // The answer may repeat the token or the device's identifier anywhere, so only its keys are passed
        // on.
        Json outline = Json::object();
        for (const auto& member : answer.items()) outline[member.key()] = Masked(JsonText(member.value()));
        // Time and event come from our own record, so they are filled even when the request fails;
        // eventToken holds the journal's name for the event, such as "ad_revenue".
        return {.succeeded = result.Succeeded(),
                .message = result.Succeeded() ? "Recorded" : result.error,
                .timestamp = MemberText(record, "time"),
                .adid = MemberText(answer, "adid"),
                .eventToken = MemberText(record, "event"),
                .jsonResponse = JsonText(outline)};
    }

    // The answer must contain "attribution", as Deliver checks, because indexing a const object by
    // a missing key is not allowed. The adid is read from the top level of the answer, not from
    // within that member.
    static Attribution AttributionIn(const Json& answer) {
        const auto text = [&](const char* name) { return MemberText(answer["attribution"], name); };
        return {text("trackerName"), text("trackerToken"), text("network"),    text("campaign"),
                text("adgroup"),     text("creative"),     text("clickLabel"), MemberText(answer, "adid")};
    }

    AttributionConfig config_;
    EventJournal journal_{"attribution"};
};

BW_COMPONENT(JournalAttribution);

}  // namespace bw
