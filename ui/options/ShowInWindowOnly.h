#pragma once

#include "core/components/SceneBehaviourBase.h"

namespace Qorv::UI {

/// Hides its object when it starts and the program has no window: the display options (screen
/// size, full screen) mean nothing headless or on a phone, so their tab goes.
class ShowInWindowOnly : public SceneBehaviourBase {
protected:
    void OnStarted() override;
};

} // namespace Qorv::UI
