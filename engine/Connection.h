#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// Names one handler of a Callbacks list, for its removal. 0 is never given out.
using CallbackToken = uint64_t;

namespace CallbackDetail {
// What a connection reaches its list through; it goes with the list.
struct ListLink {
    std::function<void(CallbackToken)> remove;
};
} // namespace CallbackDetail

/// One handler of a Callbacks list, held by the handler's owner: it removes the handler when it is
/// destroyed or disconnected, so the owner need not remember to. The list may go first: the
/// connection then does nothing. Move only. Main thread only.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<CallbackDetail::ListLink> list, CallbackToken token)
        : list(std::move(list)), token(token) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept
        : list(std::move(other.list)), token(std::exchange(other.token, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            list = std::move(other.list);
            token = std::exchange(other.token, 0);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    /// Removes the handler from its list (once; later calls do nothing).
    void Disconnect() {
        if (token == 0) return;
        if (auto link = list.lock()) link->remove(token);
        list.reset();
        token = 0;
    }
    /// True while the handler is listed through this connection and its list exists.
    bool Connected() const { return token != 0 && !list.expired(); }

private:
    std::weak_ptr<CallbackDetail::ListLink> list;
    CallbackToken token = 0;
};

} // namespace Engine
