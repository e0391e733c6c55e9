#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/sequence/sequence.h"

namespace bw {

using EventParameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

/// An analytics service.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Starts the service and learns, now or later, whether it can work here.
    virtual void CheckDependencies(std::function<void(bool available)> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// `Pending`: there is nothing to fetch yet.
enum class FetchStatus { Success, Failure, Pending };

/// A source of settings that can change without a new release.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Always afresh. `status` must outlive the wait.
    virtual Sequence Fetch(FetchStatus& status) = 0;
    /// Makes the fetched values the ones that `GetText` gives.
    virtual Sequence Activate() = 0;
    /// Empty for a missing key.
    virtual std::string GetText(const std::string& key) const = 0;
};

}  // namespace bw
