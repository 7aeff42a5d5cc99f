#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticType.h"
#include "core/types/Page.h"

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

} // namespace Qorv
