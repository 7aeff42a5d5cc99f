#pragma once

#include "core/components/SceneBehaviourBase.h"

namespace Qorv {

class IUnitController;

/// Touch drag on a unit: once the first finger has begun or ended a touch, every frame with a
/// finger on the screen hands that finger's movement since the last frame to the unit's
/// controller (SetAxis: screen x as x, screen y as z).
class InputMono : public SceneBehaviourBase {
public:
    /// True from the first touch that began or ended on.
    bool controls = false;

protected:
    void OnFrame() override;

private:
    IUnitController* Controller();

    Engine::Ref<IUnitController> pController;
};

} // namespace Qorv
