/*
 * Checks addresses and runs a web request as a sequence that polls once a frame until the answer
 * or the deadline.
 */
#include "services/support/web.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/device/device_system.h"

namespace bw {
namespace {

constexpr double kTimeLimit = 5;

}  // namespace

bool IsWebAddress(std::string_view address) {
    const auto follows = [&](std::string_view scheme) {
        return address.starts_with(scheme) && address != scheme;
    };
    return (follows("http://") || follows("https://")) &&
           std::ranges::all_of(address, [](unsigned char letter) { return letter > ' '; });
}

Sequence FetchFromWeb(WebRequest request, WebResult& result) {
    const std::unique_ptr<platform::Transfer> transfer = CurrentDevices().network.Start(request);
    const double deadline = Time::RealNow() + kTimeLimit;
    // Polled before the first wait, so a request that ends at once costs no frame.
    bool ended = transfer->Poll();
    while (!ended && Time::RealNow() < deadline) {
        co_await NextFrame();
        ended = transfer->Poll();
    }
    result = transfer->Result();
    if (!ended) result.error = "no answer in time";
}

}  // namespace bw
