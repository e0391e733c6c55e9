/*
 * Runs web requests through libcurl a step at a time, and tells whether the machine has a network
 * link. Each curl transfer owns an easy handle and a multi handle that drives it: the constructor
 * sets the request up, and `Poll` moves it on and collects the body through `Receive`. The first
 * end that `Poll` sees, good or bad, is stored by `End`, after which the result stays fixed. Bytes
 * move only inside `Poll`, so a transfer that nobody polls makes no progress.
 */
#include "platform/network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace bw::platform {
namespace {

constexpr long kMaxRedirections = 3;
// Redirections are followed, so a 3xx status that is left over, such as 304, counts as a failure
// too.
constexpr long kFirstFailureStatus = 300;

class CurlTransfer final : public Transfer {
public:
    CurlTransfer(const WebRequest& request, int pollMilliseconds)
        : maxBytes_(request.maxBytes), pollMilliseconds_(pollMilliseconds) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.address.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirections);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up would wait for a name lookup that is still running.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (request.connectOnly) {
            curl_easy_setopt(easy_, CURLOPT_CONNECT_ONLY, 1L);
            curl_easy_setopt(easy_, CURLOPT_PROXY, "");  // Or it would time the proxy.
        } else if (!request.json.empty()) {
            headers_ = curl_slist_append(nullptr, "Content-Type: application/json");
            curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
            // This option copies the body and makes the request a POST, so `request` need not
            // outlive the constructor.
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.json.c_str());
        }
        curl_multi_add_handle(multi_, easy_);
    }

    // curl wants the easy handle out of the multi handle before either is cleaned up, and the
    // headers kept until the transfer is done with them.
    ~CurlTransfer() override {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
    }

    // curl holds `this` for `Receive`, and the handles have one owner.
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool Poll() override {
        if (ended_) return true;
        if (pollMilliseconds_ > 0) curl_multi_poll(multi_, nullptr, 0, pollMilliseconds_, nullptr);
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi_, &count); code != CURLM_OK) {
            End(curl_multi_strerror(code));
        } else if (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            End(ErrorOf(message->data.result));
        }
        return ended_;
    }

    const WebResult& Result() const override { return result_; }

private:
    static size_t Receive(char* data, size_t, size_t count, void* self) {
        CurlTransfer& transfer = *static_cast<CurlTransfer*>(self);
        transfer.result_.received += count;
        // Counted before the check, so that `ErrorOf` can tell this from other failures. With a
        // limit of 65536 and 65000 bytes in, 1000 more make 66000: none of them is kept, and
        // returning 0 makes curl abort.
        if (transfer.result_.received > transfer.maxBytes_) return 0;
        transfer.result_.body.append(data, count);
        return count;
    }

    std::string ErrorOf(CURLcode code) const {
        if (result_.received > maxBytes_) return "the answer is too large";
        if (code != CURLE_OK) return curl_easy_strerror(code);
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Without a response, as after a bare connection, the status stays 0 and counts as
        // success.
        return status >= kFirstFailureStatus ? "HTTP status " + std::to_string(status) : "";
    }

    void End(std::string error) {
        curl_off_t microseconds = 0;
        curl_easy_getinfo(easy_, CURLINFO_TOTAL_TIME_T, &microseconds);
        result_.milliseconds = static_cast<int>(microseconds / 1000);
        result_.error = std::move(error);
        ended_ = true;
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    curl_slist* headers_ = nullptr;
    size_t maxBytes_;
    int pollMilliseconds_;
    WebResult result_;
    bool ended_ = false;
};

// Ended from the start with an error, so a caller handles it like any failed request.
class RefusedTransfer final : public Transfer {
public:
    bool Poll() override { return true; }
    const WebResult& Result() const override { return result_; }

private:
    WebResult result_{"the network is switched off"};
};

}  // namespace

bool Network::HasLink() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Unknown: let the requests find out.
    bool found = false;
    // Masking both flags and comparing with one asks for running and not loopback in a single
    // test.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        found |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return found;
}

std::unique_ptr<Transfer> Network::Start(const WebRequest& request) {
    return std::make_unique<CurlTransfer>(request, 0);
}

std::unique_ptr<Transfer> SimulatedNetwork::Start(const WebRequest& request) {
    ++requestCount;
    if (!switchedOn) return std::make_unique<RefusedTransfer>();
    return std::make_unique<CurlTransfer>(request, pollMilliseconds);
}

}  // namespace bw::platform
