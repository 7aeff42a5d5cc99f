#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Qorv {
class ColliderInfo;
}

namespace Qorv::MABBEX {

class PlayerMabbex;

/// A timed bonus running on a band: one object per type and band, kept in the band's bonus table.
/// Start reads the duration (the first float parameter) and runs on the shared routine host, keyed
/// by this object: one frame later the begin step, then the timer counts the frames' scaled time
/// down, and at 0 the end step. Stop stops the routine without the end step, so a bonus started
/// again begins again with its full duration. The collider info is the band leader's.
class TimeBonusLogic : public Engine::Object {
public:
    ~TimeBonusLogic() override;

    virtual std::string Type() const = 0;
    virtual void Start(ColliderInfo* info, const MessageParameters& parameters);
    /// Sets Active; the kinds add their effect on the band.
    virtual void Begin(ColliderInfo* info);
    /// Clears Active and tells the band (EndBonus); the kinds then undo their effect.
    virtual void End(ColliderInfo* info);
    /// Stops the routine through the host when there is one; no end step runs.
    virtual void Stop(ColliderInfo* info);

    bool Active() const { return active; }
    float Timer() const { return timer; }
    float Duration() const { return duration; }
    const Engine::UI::Sprite& Sprite() const { return sprite; }
    void SetSprite(Engine::UI::Sprite value) { sprite = std::move(value); }

protected:
    /// The band of the leader's collider info, or nullptr.
    static PlayerMabbex* Band(ColliderInfo* info);
    /// The index-th float of the parameters, or the fallback when there are fewer.
    static float FloatAt(const MessageParameters& parameters, int index, float fallback);

private:
    static Engine::Routine Run(Engine::Ref<TimeBonusLogic> self, Engine::Ref<ColliderInfo> info);

    float duration = 0.0f;
    bool active = false;
    float timer = 0.0f;
    Engine::UI::Sprite sprite;
};

} // namespace Qorv::MABBEX
