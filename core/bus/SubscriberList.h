#pragma once

#include "core/bus/ISender.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Log.h"
#include "engine/Object.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The ordered subscribers of one sender, and the broadcast over them.
///
/// A subscriber that is an engine object is watched: once destroyed it is skipped, never called,
/// and dropped from the list. A subscriber that is not an engine object is held as given and must
/// leave the list before it dies. A broadcast survives the destruction of its own sender (it stops
/// there) and never lets an exception of a subscriber through: it logs it and goes on.
class SubscriberList {
public:
    /// How a broadcast meets the changes its subscribers make to the list.
    enum class Walk {
        /// Reaches, in order, every subscriber that was in the list when the broadcast began and is
        /// still in it when its turn comes; one added meanwhile hears the next message.
        Snapshot,
        /// Walks by index and reads the length again before each step: one appended meanwhile hears
        /// this message too, and when one removes itself (or one before it) the subscriber that
        /// moves into its place is skipped for this message.
        Index,
    };

    explicit SubscriberList(Walk walk = Walk::Snapshot) : walk(walk) {}
    ~SubscriberList() {
        for (Frame* f = frames; f; f = f->outer) f->listGone = true;
    }
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    /// Appends; false (nothing changed) for nullptr and for a subscriber already in the list.
    bool Add(ISubscriber* subscriber) {
        if (!subscriber || Contains(subscriber)) return false;
        if (!frames) Prune();
        Entry entry{subscriber, {}, 0};
        if (const auto* object = dynamic_cast<const Engine::Object*>(subscriber)) entry.life = object->LifeCell();
        entries.push_back(std::move(entry));
        return true;
    }

    /// Removes the subscriber; false when it is not in the list.
    bool Remove(const ISubscriber* subscriber) {
        if (!subscriber) return false;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Live() != subscriber) continue;
            if (walk == Walk::Snapshot && frames) {
                // A broadcast is walking the list by position: leave a hole, close it afterwards.
                // The hole remembers who stood there, so that one added back before its turn
                // still hears the broadcast.
                entries[i].removedAt = ++removals;
                dirty = true;
            } else {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        return false;
    }

    bool Contains(const ISubscriber* subscriber) const {
        if (!subscriber) return false;
        for (const Entry& e : entries)
            if (e.Live() == subscriber) return true;
        return false;
    }

    /// The live subscribers in order.
    std::vector<ISubscriber*> Items() const {
        std::vector<ISubscriber*> out;
        out.reserve(entries.size());
        for (const Entry& e : entries)
            if (ISubscriber* s = e.Live()) out.push_back(s);
        return out;
    }

    /// Number of live subscribers.
    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : entries)
            if (e.Live()) ++n;
        return n;
    }

    /// Calls Reaction of each subscriber in order (see Walk). sender names the list in error lines.
    void Broadcast(Qorv::Message message, const MessageParameters& parameters, const ISender& sender) {
        Frame frame{frames, removals};
        frames = &frame;
        const size_t snapshotSize = entries.size();
        for (size_t i = 0; i < (walk == Walk::Index ? entries.size() : snapshotSize); ++i) {
            ISubscriber* subscriber = entries[i].Live();
            // Removed since this broadcast began: this is still its turn when it was added back
            // (at the end, where this broadcast does not reach).
            if (!subscriber && entries[i].removedAt > frame.startedAt && entries[i].Alive() &&
                Contains(entries[i].subscriber))
                subscriber = entries[i].subscriber;
            if (!subscriber) continue;
            try {
                subscriber->Reaction(message, parameters);
            } catch (const std::exception& error) {
                if (!frame.listGone) ReportFailure(message, sender, error.what());
            } catch (...) {
                if (!frame.listGone) ReportFailure(message, sender, "unknown exception");
            }
            // The sender (and this list with it) was destroyed by the subscriber: stop here.
            if (frame.listGone) return;
        }
        frames = frame.outer;
        if (!frames && dirty) Prune();
    }

private:
    struct Entry {
        ISubscriber* subscriber;
        // Life cell of a subscriber that is an engine object; empty for any other subscriber.
        std::shared_ptr<Engine::Object*> life;
        // When it left the list during a broadcast (a count of such removals; 0: still in it).
        // The entry goes once no broadcast runs.
        uint64_t removedAt = 0;

        bool Alive() const { return !life || *life; }
        ISubscriber* Live() const { return (removedAt == 0 && Alive()) ? subscriber : nullptr; }
    };

    // One running broadcast; the list's destructor marks every running one.
    struct Frame {
        Frame* outer;
        // The removal count when the broadcast began: holes made later were present at its start.
        uint64_t startedAt = 0;
        bool listGone = false;
    };

    void Prune() {
        std::erase_if(entries, [](const Entry& e) { return e.Live() == nullptr; });
        dirty = false;
    }

    static void ReportFailure(Qorv::Message message, const ISender& sender, const char* what) {
        Engine::Log::Error("Reaction to " + ToString(message) + " failed in a subscriber of " +
                           sender.Description() + ": " + what);
    }

    Walk walk;
    std::vector<Entry> entries;
    Frame* frames = nullptr;
    uint64_t removals = 0;
    bool dirty = false;
};

} // namespace Qorv
