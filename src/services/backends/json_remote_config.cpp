/*
 * Holds remote settings in two stages: Fetch fills fetched_ from the web or a local file, and
 * Activate copies it to active_, which GetText reads. New values therefore stay invisible until
 * Activate runs.
 */
#include "engine/gameplay.h"
#include "services/backends/analytics.h"
#include "services/support/data_files.h"
#include "services/support/json.h"
#include "services/support/service_settings.h"
#include "services/support/web.h"

namespace bw {

/// One JSON object from the settings' address, or else from "remote_config.json" in the data folder.
class JsonRemoteConfig : public Component, public IRemoteConfig {
public:
    Sequence Fetch(FetchStatus& status) override {
        const WebRequest request{ServiceSettings::Get().remoteConfigAddress};
        WebResult result;
        // A configured address rules out the file: if the request fails, the file is not tried.
        if (!request.address.empty()) {
            co_await FetchFromWeb(request, result);
        } else if (std::optional<std::string> file = ReadDataFile("remote_config.json", request.maxBytes)) {
            result.body = std::move(*file);
        } else {
            // With neither source, fetched_ keeps what it had.
            status = FetchStatus::Pending;
            co_return;
        }
        // Replaced even on failure, when it may become null, so Activate belongs after a Success;
        // otherwise it could discard the working values.
        fetched_ = ParseJsonObject(result.body);
        if (result.Succeeded() && fetched_.is_null()) result.error = "it is not a JSON object";
        status = result.Succeeded() ? FetchStatus::Success : FetchStatus::Failure;
        if (!result.Succeeded()) LogWarning("No remote configuration: {}", result.error);
    }

    Sequence Activate() override {
        active_ = fetched_;
        co_return;
    }

    std::string GetText(const std::string& key) const override { return MemberText(active_, key); }

private:
    Json fetched_;
    Json active_;
};

BW_COMPONENT(JsonRemoteConfig);

}  // namespace bw
