#pragma once

#include "core/bus/ISubscriber.h"
#include "editions/kids/LevelType.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace Qorv::ZIVIDA {

class GameManagerWumpe;

/// The testers' launcher of the kids' edition: at the first request of the base page it opens the
/// location at locationId (1-based; 0 or less: none) and, one frame later, starts levelType (None:
/// none). In development builds V wins the running level and B wins every level of the location
/// but the bonus; a release build ignores the keys.
///
/// Designer fields: "locationId" (0), "levelType" (None).
class DebugLevelLauncher : public Engine::Behaviour, public ISubscriber {
public:
    int locationId = 0;
    LevelType levelType = LevelType::None;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, locationId);
        QORV_FIELD(v, levelType);
    }

    std::string Description() const override { return "[DebugLevelLauncher] " + Name(); }
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Marks the launch used and runs it.
    void Launch();
    bool Used() const { return used; }
    /// The V key: the running level is won.
    void WinCurrentLevel();
    /// The B key: every level type but the bonus is won.
    void WinAllButBonus();

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static Engine::Routine LaunchRoutine(Engine::Ref<DebugLevelLauncher> self);
    GameManagerWumpe* Manager();
    bool used = false;
    Engine::Ref<GameManagerWumpe> gameManagerWumpe;
};

} // namespace Qorv::ZIVIDA
