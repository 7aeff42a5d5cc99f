#pragma once

#include "core/components/SceneBehaviourBase.h"

namespace Qorv::UI {

/// Base of the behaviours that hold labels with their keys: they localize them when they start,
/// and the localization service localizes them again on TranslateAll and on a language change.
class LocalizatorBase : public SceneBehaviourBase {
public:
    /// Localizes every label, in order.
    virtual void Localize() = 0;

protected:
    void OnStarted() override { Localize(); }
};

} // namespace Qorv::UI
