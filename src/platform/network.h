#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace bw::platform {

struct WebRequest {
    std::string address;          ///< Anything but http and https fails, also after a redirection.
    std::string json;             ///< POSTed unless empty.
    size_t maxBytes = 64 * 1024;  ///< A longer answer fails as soon as it passes this.
    bool connectOnly = false;     ///< Succeeds once the host accepts a connection, and sends nothing.
};

struct WebResult {
    std::string error;  ///< Empty on success. It never holds the address, which may carry a key.
    std::string body;
    size_t received = 0;  ///< Bytes of body that arrived, even if the request then failed.
    int milliseconds = 0;

    bool Succeeded() const { return error.empty(); }
};

/// A request under way. It has no time limit of its own; destroying it gives up.
class Transfer {
public:
    virtual ~Transfer() = default;

    /// Does what can be done without waiting, and tells whether the request has ended.
    virtual bool Poll() = 0;
    virtual const WebResult& Result() const = 0;
};

/// The machine's way to the web. It opens nothing until a request is started.
class Network {
public:
    virtual ~Network() = default;

    /// False in flight mode, which a desktop does not have.
    virtual bool IsSwitchedOn() const { return true; }
    /// Whether some interface other than the loopback is up. It sends nothing.
    virtual bool HasLink() const;
    virtual std::unique_ptr<Transfer> Start(const WebRequest& request);
};

/// Makes real requests, behind a switch that scripts and tests can throw.
class SimulatedNetwork final : public Network {
public:
    bool switchedOn = true;
    int requestCount = 0;
    /// A run without a window ticks far faster than any server answers, so each poll may wait this long.
    int pollMilliseconds = 16;

    bool IsSwitchedOn() const override { return switchedOn; }
    bool HasLink() const override { return switchedOn; }
    std::unique_ptr<Transfer> Start(const WebRequest& request) override;
};

}  // namespace bw::platform
