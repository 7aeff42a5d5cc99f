#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QorvTests {

/// A tiny HTTP/1.0 server on 127.0.0.1 for the tests: answers GETs from a table of paths (404 for the
/// rest) and records every requested path; an answer may trickle its body or say nothing at all.
/// Serves one connection at a time on its own thread while it lives.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// When false the Content-Length header is left out (the size is unknown until the end).
        bool length = true;
        /// Further header lines ("Location: ...").
        std::vector<std::string> headers = {};
        /// When above 0, the body is sent one byte at a time with this many milliseconds between.
        int byteDelayMs = 0;
        /// Takes the request and answers nothing while the client waits.
        bool silent = false;
    };

    LoopbackServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 16);
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        worker = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop = true;
        worker.join();
        close(listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:<port>".
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }
    /// A port where nothing listens (this server's, once it is gone, is not safe: take a fresh one).
    int Port() const { return port; }

    void Set(const std::string& path, Reply reply) {
        std::lock_guard<std::mutex> lock(mutex);
        replies[path] = std::move(reply);
    }
    /// Every path requested so far, in order.
    std::vector<std::string> Requests() const {
        std::lock_guard<std::mutex> lock(mutex);
        return requests;
    }

private:
    void Serve() {
        while (!stop) {
            pollfd waiting{listener, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            std::string head;
            char buffer[4096];
            while (head.find("\r\n\r\n") == std::string::npos) {
                ssize_t got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                head.append(buffer, static_cast<size_t>(got));
            }
            std::string path;
            size_t first = head.find(' ');
            size_t second = first == std::string::npos ? first : head.find(' ', first + 1);
            if (second != std::string::npos) path = head.substr(first + 1, second - first - 1);
            Reply reply{404, "not found", true};
            {
                std::lock_guard<std::mutex> lock(mutex);
                requests.push_back(head.substr(0, first) + " " + path);
                auto at = replies.find(path);
                if (at != replies.end()) reply = at->second;
            }
            if (reply.silent) {
                Hold(client);
                close(client);
                continue;
            }
            std::string answer = "HTTP/1.0 " + std::to_string(reply.status) + " Status\r\n";
            if (reply.length) answer += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
            for (const std::string& header : reply.headers) answer += header + "\r\n";
            answer += "Connection: close\r\n\r\n";
            if (reply.byteDelayMs <= 0) answer += reply.body;
            if (Send(client, answer) && reply.byteDelayMs > 0)
                for (size_t i = 0; i < reply.body.size() && !stop; ++i) {
                    if (!Send(client, reply.body.substr(i, 1))) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(reply.byteDelayMs));
                }
            close(client);
        }
    }

    bool Send(int client, const std::string& text) {
        size_t sent = 0;
        while (sent < text.size()) {
            ssize_t put = send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) return false;
            sent += static_cast<size_t>(put);
        }
        return true;
    }
    // Keeps a connection open without a word until the client leaves or the server stops.
    void Hold(int client) {
        char buffer[256];
        while (!stop) {
            pollfd waiting{client, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            if (recv(client, buffer, sizeof buffer, 0) <= 0) return;
        }
    }

    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread worker;
    mutable std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
};

} // namespace QorvTests
