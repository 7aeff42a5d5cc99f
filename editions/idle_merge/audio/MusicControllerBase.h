#pragma once

#include "content/audio/MusicController.h"
#include "content/audio/RecordBinding.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace Qorv {

/// The shipped edition's music: "fast" while the speed boost runs, "slow" otherwise.
///
/// When the profile has loaded it binds the boost record ("timeBonuses.speedboost") and follows its
/// change notification. While the boost runs, a routine on the routine host (owned by this
/// controller) waits out the boost's seconds left and then looks every 0.1 s; once none are left it
/// plays "slow" and makes the boost record announce itself, so that every listener learns that it
/// ended. The wait runs on unscaled time: the boost ends by the wall clock, paused game or not.
/// A missing record leaves the boost unbound, without a line.
///
/// Designer fields: those of MusicController, then "bonusId".
class MusicControllerBase : public MusicController {
public:
    /// How often the end of the boost is looked for once its time should be up.
    static constexpr double CheckInterval = 0.1;

    std::string bonusId = "timeBonuses.speedboost";

    void DeclareFields(Engine::FieldVisitor& v) {
        MusicController::DeclareFields(v);
        QORV_FIELD(v, bonusId);
    }

    void Init() override;
    /// The bound boost record, or nullptr.
    DataTimeBonus* TimeBonus() const { return dataTimeBonus.Get(); }

protected:
    void OnDestroyed() override;

private:
    void Switch();
    void Fast();
    static Engine::Routine WaitForTheEnd(Engine::Ref<MusicControllerBase> self, Engine::Ref<DataTimeBonus> bonus);

    RecordBinding<DataTimeBonus> dataTimeBonus;
};

} // namespace Qorv
