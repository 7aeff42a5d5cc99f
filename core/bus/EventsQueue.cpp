#include "core/bus/EventsQueue.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"

#include <memory>

namespace Qorv {

void EventsQueue::AddToQueue(Qorv::StaticType emitter, Qorv::Message message, bool immediate,
                             MessageParameters parameters) {
    queue.push_back(Entry{nextId++, EventData(emitter, message, std::move(parameters))});
    // Normal play: a debug line, made only when debug lines are on.
    if (Engine::Log::DebugOn())
        Engine::Log::Debug(ExtensionMethods::Format("Add event to queue: {0}, {1}, {2}, {3}", emitter, message, immediate,
                                                    ExtensionMethods::ToStringDebug(queue.back().data.Parameters())),
                           this);
    if (immediate) SendFromQueue();
}

void EventsQueue::RemoveFromQueue(Page page) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (ExtensionMethods::Get<Page>(it->data.Parameters(), 0) != page) continue;
        queue.erase(it);
        return;
    }
}

void EventsQueue::SendFromQueue() {
    if (sendRoutine.IsRunning() || queue.empty() || holder) return;
    if (Engine::Log::DebugOn()) {
        const std::string format = ExtensionMethods::FormatString("SendFromQueue: {0}", "color:magenta");
        Engine::Log::Debug(
            ExtensionMethods::Format(format, ExtensionMethods::ToStringDebug(queue.front().data.Parameters())), this);
    }
    sendRoutine = StartRoutine(SendRoutine());
}

void EventsQueue::Hold(Engine::Object& by) { holder.Reset(&by); }

void EventsQueue::Release(const Engine::Object& by) {
    if (holder.Get() != &by) return;
    holder.Reset();
    SendFromQueue();
}

std::vector<EventData> EventsQueue::Queue() const {
    std::vector<EventData> out;
    out.reserve(queue.size());
    for (const Entry& e : queue) out.push_back(e.data);
    return out;
}

Engine::Routine EventsQueue::SendRoutine() {
    co_await Engine::NextFrame{};
    // Held meanwhile: the entry stays at the head for the release.
    if (!queue.empty() && !holder) {
        // A copy: the receiver may add to or remove from the queue while the message is out.
        const Entry head = queue.front();
        const std::shared_ptr<Engine::Object*> life = LifeCell();
        head.data.Send();
        if (!*life) co_return;
        // The delivered entry goes, wherever it stands now; gone already when the receiver removed it.
        for (auto it = queue.begin(); it != queue.end(); ++it) {
            if (it->id != head.id) continue;
            queue.erase(it);
            break;
        }
    }
    sendRoutine = {};
}

} // namespace Qorv
