#pragma once

#include "action/units/contracts/AIAction.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv::BOTS {

class AI;

/// One small step of a bot's plan. It is filed under a mood of its brain, queued, run by the
/// brain's ticks (Process) and ends by calling back its brain (End). Actions hold their brain,
/// their targets and ways weakly: a brain gone makes an action do nothing.
class AIActionBase {
public:
    AIActionBase() = default;
    explicit AIActionBase(AI* owner);
    virtual ~AIActionBase() = default;
    AIActionBase(const AIActionBase&) = delete;
    AIActionBase& operator=(const AIActionBase&) = delete;

    virtual AIAction ActionType() const { return AIAction::None; }
    /// Marks the action begun at the engine time now.
    virtual void Begin();
    /// Begins the first time; the kinds then do their step of this tick.
    virtual void Process();
    /// Tells the brain (EndAction), then marks the action ended.
    virtual void End();
    /// The text form, as in log lines.
    virtual std::string ToString() const;

    bool Ended() const { return ended; }
    void SetEnded(bool value) { ended = value; }
    AI* Owner() const { return owner.Get(); }

    /// The key the action is filed under in its behaviour (raised past taken keys when filed).
    int priority = 0;
    bool begun = false;
    /// Engine time, in seconds, when it began.
    float startTime = 0.0f;

protected:
    /// Seconds since it began.
    float Elapsed() const;

    Engine::Ref<AI> owner;

private:
    bool ended = false;
};

} // namespace Qorv::BOTS
