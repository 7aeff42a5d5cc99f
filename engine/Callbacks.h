#pragma once

#include "engine/Connection.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// A list of handlers called in the order they were added (a change callback, an event).
/// Invoke calls the handlers listed when it began: one added during an invoke waits for the next
/// one, one removed during an invoke is not called any more. A handler may destroy the list itself
/// (the owner of the list is destroyed by what it announced): the invoke then stops at once.
/// Main thread only.
template <class... Args>
class Callbacks {
public:
    /// A handler.
    using Handler = std::function<void(Args...)>;

    Callbacks() = default;
    /// Handlers capture their owner, so a copy of a list starts empty.
    Callbacks(const Callbacks&) {}
    /// Keeps the own handlers: those of the other list belong to its owner.
    Callbacks& operator=(const Callbacks&) { return *this; }
    ~Callbacks() {
        if (alive) *alive = false;
    }

    /// Adds a handler at the end; an empty handler is not listed (gives 0).
    CallbackToken Add(Handler handler) {
        if (!handler) return 0;
        CallbackToken token = next++;
        entries.push_back(Entry{token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    /// Adds a handler at the end and gives the connection that removes it again when it goes
    /// (an empty handler gives an unconnected connection).
    [[nodiscard]] Connection Connect(Handler handler) {
        CallbackToken token = Add(std::move(handler));
        if (token == 0) return {};
        if (!link) {
            link = std::make_shared<CallbackDetail::ListLink>();
            link->remove = [this](CallbackToken t) { Remove(t); };
        }
        return Connection(link, token);
    }

    /// Removes the handler of the token; false when the token names no listed handler.
    bool Remove(CallbackToken token) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].token != token || !entries[i].handler) continue;
            if (depth > 0) {
                // Positions stay put while an invoke walks the list.
                entries[i].handler.reset();
                pendingErase = true;
            } else {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        return false;
    }

    /// Removes every handler.
    void Clear() {
        if (depth > 0) {
            for (auto& entry : entries) entry.handler.reset();
            pendingErase = true;
        } else {
            entries.clear();
        }
    }

    /// Calls the handlers listed now, in order.
    void Invoke(Args... args) {
        if (entries.empty()) return;
        if (!alive) alive = std::make_shared<bool>(true);
        std::shared_ptr<bool> guard = alive;
        const size_t count = entries.size();
        ++depth;
        try {
            for (size_t i = 0; i < count; ++i) {
                std::shared_ptr<Handler> handler = entries[i].handler;
                if (!handler) continue;
                (*handler)(args...);
                if (!*guard) return; // the list went with its owner
            }
        } catch (...) {
            // A throwing handler ends this invoke; the list must not stay marked as walked.
            if (*guard) EndInvoke();
            throw;
        }
        EndInvoke();
    }

    /// Number of handlers listed.
    size_t Count() const {
        size_t n = 0;
        for (const auto& entry : entries)
            if (entry.handler) ++n;
        return n;
    }
    /// True when no handler is listed.
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        CallbackToken token = 0;
        std::shared_ptr<Handler> handler;
    };

    void EndInvoke() {
        if (--depth == 0 && pendingErase) Compact();
    }

    void Compact() {
        pendingErase = false;
        std::erase_if(entries, [](const Entry& entry) { return !entry.handler; });
    }

    std::vector<Entry> entries;
    CallbackToken next = 1;
    int depth = 0;
    bool pendingErase = false;
    // Watched by a running invoke, so that it notices when a handler destroyed the list.
    std::shared_ptr<bool> alive;
    // Reached by the connections handed out; a copy of the list makes its own.
    std::shared_ptr<CallbackDetail::ListLink> link;
};

} // namespace Engine
