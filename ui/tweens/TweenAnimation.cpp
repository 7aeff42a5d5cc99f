/*
 * Drives values on scene objects and rectangles over time, with one coroutine per tween. Tween
 * checks a request, Start packs it into a Spec and starts Run, and Run writes a new value each
 * frame through WriteValue. A Lease in Run's frame enters the tween in the shared targets map and
 * takes it out when the frame goes. Stop works through that map, so Start must add the routine
 * handle to the listed tween once StartRoutine has returned it. PulseStart answers from the rest
 * values the leases record there.
 */
#include "ui/tweens/TweenAnimation.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweens/Angles.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Qorv::UI {

// Everything one tween needs. It is moved into the coroutine's frame, so it outlives the call that
// asked for the tween.
struct TweenAnimation::Spec {
    TweenParameter parameter = TweenParameter::Scale;
    // The transform driven, or the rectangle's object for the rectangle kinds (the key either way).
    Engine::Ref<Engine::SceneObject> object;
    Engine::Ref<Engine::UI::RectTransform> rect;
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    float time = 0.0f;
    float delay = 0.0f;
    TweenMode mode = TweenMode::OneWay;
    int cycles = 1;
    std::function<void()> onEnd;
    // The way back of a ping-pong cycle: not listed, but part of the pulse.
    bool wayBack = false;

    bool RectKind() const { return IsRectParameter(parameter); }
    bool TargetLives() const { return RectKind() ? static_cast<bool>(rect) : static_cast<bool>(object); }
    std::string TargetName() const {
        const Engine::Object* target = RectKind() ? static_cast<const Engine::Object*>(rect.Get()) : object.Get();
        return target ? target->Name() : std::string("NULL");
    }
};

// Lives in the frame of one tween routine: lists the tween under its target while it runs, counts
// it as a pulse, and takes it off again however the routine ends (done, stopped, target gone).
struct TweenAnimation::Lease {
    Lease(Engine::Ref<TweenAnimation> service, const Spec& spec, uint64_t id)
        : service(std::move(service)), target(spec.object), key(KeyOf(spec.object.Get())), id(id),
          kind(static_cast<size_t>(spec.parameter)), pulse(spec.wayBack || spec.mode == TweenMode::PingPong) {
        // The parameter was moved into the member of the same name, so the member has to be asked
        // here.
        TweenAnimation* host = this->service.Get();
        if (!host || !key) return;
        Entry& entry = host->targets[key];
        entry.target = target;
        // Id 0 marks a way back, which stays off the list. Other tweens go in with an empty handle
        // for Start to fill.
        if (id != 0) entry.tweens.push_back(Listed{id, {}, this});
        // Only the first pulse of a kind records the rest value. A press from 1 to 0.95 stores 1;
        // its way back begins at 0.95 while the count is already 1, so the stored 1 is kept.
        if (pulse && entry.pulses[kind]++ == 0) entry.rest[kind] = spec.start;
    }
    // Undoes what the constructor entered. After Stop the tween is already off the list and only
    // the pulse count is left to lower. The entry goes once it has neither tweens nor pulses.
    ~Lease() {
        TweenAnimation* host = service.Get();
        if (!host || !key) return;
        auto it = host->targets.find(key);
        if (it == host->targets.end()) return;
        Entry& entry = it->second;
        std::erase_if(entry.tweens, [this](const Listed& listed) { return listed.lease == this; });
        if (pulse && entry.pulses[kind] > 0) --entry.pulses[kind];
        if (entry.Empty()) host->targets.erase(it);
    }
    // The list holds this lease's address and the destructor lowers the pulse count, so a copy
    // would lower it twice.
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Engine::Ref<TweenAnimation> service;
    // Keeps the key's life cell alive, so the key names this target for as long as the lease lives.
    Engine::Ref<Engine::SceneObject> target;
    const void* key;
    uint64_t id;
    size_t kind;
    bool pulse;
    // Set by Stop: a routine stopped from its own callback must not step on.
    bool stopped = false;
};

namespace {

bool HasDelay(TweenParameter parameter) {
    return parameter != TweenParameter::Rotation && parameter != TweenParameter::AnchoredPosition;
}

// The two kinds without a delay are also the ones that add up a fraction; the others add up
// elapsed time.
bool GrowsFraction(TweenParameter parameter) { return !HasDelay(parameter); }

// Durations are floats (about seven significant digits) added up from frame times: a run of steps
// that reaches the duration within that precision has reached it (ten steps of 0.1 s reach 1 s,
// two reach 0.2f).
constexpr double RelativeTolerance = 1e-6;

// The value a tween of that kind reads from its (live) target.
glm::vec3 ReadValue(TweenParameter parameter, Engine::SceneObject& object, Engine::UI::RectTransform* rect) {
    // Reads in the same space WriteValue writes in: world for Rotation and GlobalPosition, local
    // for Scale, Position and EulerAngles. A way back can therefore start from the value read here
    // without a jump.
    switch (parameter) {
    case TweenParameter::Scale: return object.LocalScale();
    case TweenParameter::Rotation: return Angles::FromRotation(object.Rotation());
    case TweenParameter::Position: return object.LocalPosition();
    case TweenParameter::EulerAngles: return Angles::FromRotation(object.LocalRotation());
    case TweenParameter::GlobalPosition: return object.Position();
    case TweenParameter::RectSize: return rect ? glm::vec3(rect->Size(), 0.0f) : glm::vec3(0.0f);
    case TweenParameter::AnchoredPosition: return rect ? glm::vec3(rect->AnchoredPosition(), 0.0f) : glm::vec3(0.0f);
    }
    return glm::vec3(0.0f);
}

void WriteValue(TweenParameter parameter, Engine::SceneObject& object, Engine::UI::RectTransform* rect,
                glm::vec3 value) {
    switch (parameter) {
    case TweenParameter::Scale: object.SetLocalScale(value); break;
    case TweenParameter::Rotation: object.SetRotation(Angles::ToRotation(value)); break;
    case TweenParameter::Position: object.SetLocalPosition(value); break;
    case TweenParameter::EulerAngles: object.SetLocalRotation(Angles::ToRotation(value)); break;
    case TweenParameter::GlobalPosition: object.SetPosition(value); break;
    case TweenParameter::RectSize:
        if (rect) {
            rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, value.x);
            rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, value.y);
        }
        break;
    case TweenParameter::AnchoredPosition:
        if (rect) rect->SetAnchoredPosition(glm::vec2(value));
        break;
    }
}

} // namespace

// An entry without listed tweens may still be needed: a way back that outlives Stop keeps its
// pulse count, and with it the rest value.
bool TweenAnimation::Entry::Empty() const {
    return tweens.empty() && std::all_of(pulses.begin(), pulses.end(), [](int n) { return n == 0; });
}

// Uses the life cell's address, not the object's: entries and leases keep the cell alive, so a new
// object at a destroyed one's address cannot be taken for it. A null target gives a null key,
// which is never entered.
const void* TweenAnimation::KeyOf(const Engine::SceneObject* target) {
    return target ? static_cast<const void*>(target->LifeCell().get()) : nullptr;
}

// Takes its arguments by value because the frame lives on after the caller returns. The lease
// comes first, so every way out of the routine passes its destructor.
Engine::Routine TweenAnimation::Run(Engine::Ref<TweenAnimation> service, Spec spec, uint64_t id) {
    Lease lease(service, spec, id);
    const TweenParameter kind = spec.parameter;
    // RectSize names its rectangle as it was when the routine began, EulerAngles as it was when
    // the cycle began: by the time they notice it is gone, it has no name any more.
    const std::string routineName = spec.TargetName();
    std::string cycleName = routineName;

    // Tests before every write whether the target may still be touched.
    auto canWrite = [&spec, &kind, &routineName, &cycleName]() -> bool {
        // Looked up again on each test, since the target can be destroyed while the routine waits
        // for a frame.
        Engine::SceneObject* object = spec.object.Get();
        switch (kind) {
        case TweenParameter::Scale:
        case TweenParameter::GlobalPosition: return object && object->ActiveSelf();
        case TweenParameter::Position:
        case TweenParameter::Rotation: return object != nullptr;
        case TweenParameter::EulerAngles:
            if (object) return true;
            Engine::Log::Error(cycleName + " is NULL");
            return false;
        case TweenParameter::RectSize:
            if (spec.rect) return true;
            Engine::Log::Error(routineName + " transform is null! ");
            return false;
        case TweenParameter::AnchoredPosition: return static_cast<bool>(spec.rect);
        }
        return false;
    };
    // Does not test the target itself: each call must follow a canWrite that gave true, with no
    // wait in between.
    auto write = [&spec](glm::vec3 value) { WriteValue(spec.parameter, *spec.object.Get(), spec.rect.Get(), value); };

    // A negative count never reaches zero and so runs until the tween is stopped or its target
    // fails a test.
    while (spec.cycles != 0) {
        if (HasDelay(kind) && spec.delay > 0.0f) {
            double left = spec.delay;
            // The tolerance keeps a rounding remainder from costing one more frame: a delay of 0.2
            // at 0.1 s per frame takes two waits.
            while (left > spec.delay * RelativeTolerance + Engine::TimeEpsilon) {
                left -= Engine::Time::DeltaTime();
                co_await Engine::NextFrame{};
            }
        }
        cycleName = spec.TargetName();
        const double duration = spec.time;

        if (GrowsFraction(kind)) {
            double fraction = 0.0;
            do {
                // A time of 0.2 at 0.05 s per frame gives 0.25, 0.5, 0.75 and 1. A time of zero or
                // less goes straight to 1, which also avoids the division by zero.
                fraction = duration > 0.0 ? fraction + Engine::Time::DeltaTime() / duration : 1.0;
                if (fraction >= 1.0 - RelativeTolerance) fraction = 1.0;
                if (!canWrite()) co_return;
                const float t = static_cast<float>(fraction);
                // Going the shorter way, a z from 350 to 10 turns on by 20 instead of back by 340.
                if (kind == TweenParameter::Rotation)
                    write(glm::vec3(0.0f, 0.0f, Angles::LerpAngle(spec.start.z, spec.end.z, t)));
                else
                    write(glm::mix(spec.start, spec.end, t));
                co_await Engine::NextFrame{};
            } while (fraction < 1.0);
        } else {
            double elapsed = 0.0;
            // A time of zero or less skips this loop, leaving the exact write below as the only
            // one.
            while (elapsed < duration) {
                elapsed += Engine::Time::DeltaTime();
                // Capping keeps the value from overshooting: with a time of 0.2 and frames of 0.15
                // s, the steps are 0.15 (75%) and then 0.2 (100%), not 0.3.
                if (elapsed >= duration * (1.0 - RelativeTolerance) - Engine::TimeEpsilon) elapsed = duration;
                if (!canWrite()) co_return;
                write(spec.start + (spec.end - spec.start) * static_cast<float>(elapsed / duration));
                co_await Engine::NextFrame{};
            }
        }
        if (!canWrite()) co_return;
        // Needed for Rotation above all, whose steps wrote 0 for x and y: only this write sets all
        // three target angles.
        write(spec.end);
        co_await Engine::NextFrame{};

        if (spec.mode == TweenMode::PingPong) {
            TweenAnimation* host = service.Get();
            // Both may have gone during the frame just waited, and the lines below dereference
            // them.
            if (!host || !spec.TargetLives()) co_return;
            Spec back;
            back.parameter = kind;
            back.object = spec.object;
            back.rect = spec.rect;
            // Starts from what the target shows now, which other code may have changed since the
            // exact write.
            back.start = ReadValue(kind, *spec.object.Get(), spec.rect.Get());
            back.end = spec.start;
            back.time = spec.time;
            back.mode = TweenMode::OneWay;
            back.wayBack = true;
            // The way back is a routine of its own with a lease of its own. If Stop ends this
            // routine during the wait below, the way back still brings the value home, but the
            // callback no longer runs.
            const Engine::RoutineHandle wayBack = host->StartRoutine(Run(service, std::move(back), 0));
            co_await Engine::WaitFor{wayBack};
        }

        if (spec.cycles > 0) --spec.cycles;
        // A destroyed target ends its tweens without their callbacks.
        if (!spec.TargetLives()) co_return;
        if (spec.onEnd) spec.onEnd();
        // The callback may have called Stop on this very target; without this test a tween with
        // cycles left would go on to the next one.
        if (lease.stopped) co_return;
    }
}

void TweenAnimation::Start(TweenParameter parameter, Engine::SceneObject* object, Engine::UI::RectTransform* rect,
                           glm::vec3 start, glm::vec3 target, float time, float delay, TweenMode mode, int cycles,
                           std::function<void()> onEndCallback) {
    Spec spec;
    spec.parameter = parameter;
    spec.object = object;
    spec.rect = rect;
    spec.start = start;
    spec.end = target;
    spec.time = time;
    spec.delay = delay;
    spec.mode = mode;
    // Zero is taken as one cycle, because Run's loop would otherwise end before its first write.
    spec.cycles = cycles == 0 ? 1 : cycles;
    spec.onEnd = std::move(onEndCallback);
    const void* key = KeyOf(object);
    // Ids start at 1, which leaves 0 free for the ways back.
    const uint64_t id = ++nextId;
    const Engine::RoutineHandle handle = StartRoutine(Run(Engine::Ref<TweenAnimation>(this), std::move(spec), id));
    // A routine that is already over has taken its lease off the list, so there is nothing to give
    // the handle to.
    if (!handle.IsRunning()) return;
    auto it = targets.find(key);
    if (it == targets.end()) return;
    for (Listed& listed : it->second.tweens)
        if (listed.id == id) listed.handle = handle;
}

void TweenAnimation::Tween(Engine::SceneObject* transform, std::function<void()> onEndCallback,
                           TweenParameter parameter, glm::vec3 start, glm::vec3 target, float time, float delay,
                           TweenMode mode, int cycles) {
    // Rectangle kinds and undefined values are dropped without a log line, and the callback never
    // runs.
    if (IsRectParameter(parameter) || !Engine::EnumNames<TweenParameter>::IsDefined(parameter)) return;
    if (!transform) {
        Engine::Log::Error(Description() + ": a " + ToString(parameter) + " tween was asked for without a target",
                           this);
        return;
    }
    Start(parameter, transform, nullptr, start, target, time, delay, mode, cycles, std::move(onEndCallback));
}

void TweenAnimation::Tween(Engine::UI::RectTransform* rectTransform, std::function<void()> onEndCallback,
                           TweenParameter parameter, glm::vec2 start, glm::vec2 target, float time, float delay,
                           TweenMode mode, int cycles) {
    if (!IsRectParameter(parameter)) return;
    // The owner is required as well, because the tween is listed under it.
    if (!rectTransform || !rectTransform->Owner()) {
        Engine::Log::Error(Description() + ": a " + ToString(parameter) + " tween was asked for without a rectangle",
                           this);
        return;
    }
    // Listing under the owner lets one Stop end the object's transform and rectangle tweens
    // together.
    Start(parameter, rectTransform->Owner(), rectTransform, glm::vec3(start, 0.0f), glm::vec3(target, 0.0f), time,
          delay, mode, cycles, std::move(onEndCallback));
}

void TweenAnimation::Stop(Engine::SceneObject* transform) {
    const void* key = KeyOf(transform);
    auto it = targets.find(key);
    if (!key || it == targets.end()) return;
    // The list is moved out first: stopping a routine can run its lease's destructor, which erases
    // from the entry's list and would upset a loop over it.
    std::vector<Listed> listed = std::move(it->second.tweens);
    it->second.tweens.clear();
    // Flags first: stopping one routine must not meet the lease of another that is already gone.
    for (const Listed& tween : listed) tween.lease->stopped = true;
    for (const Listed& tween : listed) StopRoutine(tween.handle);
    // Looked up again because a lease may have erased the entry, which would leave the old
    // iterator dangling. A way back still running keeps the entry.
    it = targets.find(key);
    if (it != targets.end() && it->second.Empty()) targets.erase(it);
}

glm::vec3 TweenAnimation::PulseStart(const Engine::SceneObject* transform, TweenParameter parameter,
                                     glm::vec3 current) const {
    const size_t kind = static_cast<size_t>(parameter);
    // The kind indexes the pulse arrays, so it is checked before any access.
    if (kind >= ParameterCount) return current;
    auto it = targets.find(KeyOf(transform));
    // Without a running pulse of this kind the rest value is stale or was never set, so the
    // caller's value is the right start.
    if (!transform || it == targets.end() || it->second.pulses[kind] == 0) return current;
    return it->second.rest[kind];
}

} // namespace Qorv::UI
