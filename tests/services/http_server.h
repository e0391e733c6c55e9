/*
 * Answers HTTP requests for tests on a thread of its own, one connection at a time: it reads the
 * request, notes the body under its path, sends the bytes stored for that path and closes. The
 * test stores answers and reads the noted bodies from another thread, so one mutex guards both
 * maps and the list of held sockets. An answer may be replaced while the server runs.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bw {

/// A real web server on a free loopback port, for as long as it lives. It keeps a request for a path that it
/// does not know waiting for ever.
class HttpServer {
public:
    HttpServer() {
        // The port stays zero, so the system picks a free one, which getsockname then writes back
        // into `address`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) ||
            getsockname(listener_, generic, &size)) {
            throw std::runtime_error("cannot listen on the loopback");
        }
        host_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        setenv("no_proxy", "127.0.0.1", 1);
        thread_ = std::thread([this] {
            for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) Answer(client);
        });
    }

    ~HttpServer() {
        // This makes the blocked accept fail and so ends the loop; without it the join would never
        // return. The held sockets are closed after the join, when nothing can add to them.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
        for (const int client : waiting_) close(client);
    }

    const std::string& Host() const { return host_; }
    std::string Address(const std::string& path) const { return "http://" + host_ + path; }

    /// Gives the path's address.
    std::string Serve(const std::string& path, const std::string& body, int status = 200,
                      const std::string& headers = "") {
        return ServeRaw(path, "HTTP/1.1 " + std::to_string(status) + " X\r\n" + headers +
                                  "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }
    std::string ServeRaw(const std::string& path, std::string bytes) {
        const std::scoped_lock lock(mutex_);
        answers_[path] = std::move(bytes);
        return Address(path);
    }

    /// The bodies of the requests for that path so far.
    std::vector<std::string> Received(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        return received_[path];
    }

private:
    static std::string ReadRequest(int client) {
        const timeval patience{.tv_sec = 2};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string text;
        char buffer[4096];
        for (ssize_t count; (count = recv(client, buffer, sizeof buffer, 0)) > 0;) {
            text.append(buffer, count);
            const size_t end = text.find("\r\n\r\n"), length = text.find("Content-Length:");
            if (end == text.npos) continue;
            // Without a Content-Length the request ends at the blank line. With a length of 5 and
            // the blank line found at 96, it is whole at 96 + 4 + 5 = 105 bytes.
            if (length == text.npos || text.size() >= end + 4 + std::stoul(text.substr(length + 15)))
                return text;
        }
        return {};
    }

    void Answer(int client) {
        const std::string request = ReadRequest(client);
        std::string answer;
        if (!request.empty()) {
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            const std::scoped_lock lock(mutex_);
            // Noted before the answer is looked up, so Received also tells of requests that are
            // left waiting.
            received_[path].push_back(request.substr(request.find("\r\n\r\n") + 4));
            if (!answers_.contains(path)) return waiting_.push_back(client);
            answer = answers_[path];
        }
        // After a failed read the answer is empty and the client just sees the connection close.
        // MSG_NOSIGNAL turns a vanished client into an error instead of a signal that would end
        // the test program.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string host_;
    std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::map<std::string, std::vector<std::string>> received_;
    std::vector<int> waiting_;
    std::thread thread_;
};

}  // namespace bw
