#pragma once

#include "core/bus/EventData.h"
#include "core/bus/IEventsQueue.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "core/types/Page.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <vector>

namespace Qorv {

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
