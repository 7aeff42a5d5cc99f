#pragma once

#include "core/bus/EventData.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <vector>

namespace Qorv {

/// Deferred pop-up requests, handed out one at a time.
class IEventsQueue {
public:
    virtual ~IEventsQueue() = default;

    /// Appends (emitter, message, parameters) at the tail and logs it; when immediate, then
    /// SendFromQueue.
    virtual void AddToQueue(Qorv::StaticType emitter, Qorv::Message message, bool immediate,
                            MessageParameters parameters) = 0;
    /// Removes the first entry, from the head, whose first Page parameter is page (an entry
    /// without one reads as Page 0); at most one entry goes.
    virtual void RemoveFromQueue(Page page) = 0;
    /// Unless a delivery is pending, the queue is empty or held: logs the head and delivers it one
    /// frame later.
    virtual void SendFromQueue() = 0;
    /// Holds the deliveries for a window that must be answered before another page shows (the
    /// offline income): entries wait in the queue, in order, until that holder releases them or is
    /// destroyed; a delivery already on its way waits too. A second holder takes over.
    virtual void Hold(Engine::Object& holder) = 0;
    /// Ends the hold of that holder (another's stays) and delivers the head, as SendFromQueue.
    virtual void Release(const Engine::Object& holder) = 0;
};

/// The events queue service (StaticType::EventsQueue). A delivery sends the head entry one frame
/// after SendFromQueue and removes that entry; it never goes on to the next one, which waits for
/// the next SendFromQueue (a window that finishes hiding, or an immediate add).
class EventsQueue : public StaticBehaviour, public IEventsQueue {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::EventsQueue; }

    void AddToQueue(Qorv::StaticType emitter, Qorv::Message message, bool immediate,
                    MessageParameters parameters) override;
    void RemoveFromQueue(Page page) override;
    void SendFromQueue() override;
    void Hold(Engine::Object& holder) override;
    void Release(const Engine::Object& holder) override;

    /// The waiting entries, head first.
    std::vector<EventData> Queue() const;
    /// True while a delivery waits for its frame.
    bool IsPending() const { return sendRoutine.IsRunning(); }

private:
    struct Entry {
        // Tells this entry apart from equal ones added or removed while it is being delivered.
        uint64_t id;
        EventData data;
    };

    Engine::Routine SendRoutine();

    std::vector<Entry> queue;
    uint64_t nextId = 1;
    Engine::RoutineHandle sendRoutine;
    Engine::Ref<Engine::Object> holder;
};

} // namespace Qorv
