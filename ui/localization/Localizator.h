#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "ui/localization/LocalizationLabel.h"

#include <vector>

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

/// Plain text labels with their keys. Designer field: "labels".
class Localizator : public LocalizatorBase {
public:
    std::vector<LocalizationLabel> labels;

    void Localize() override;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, labels); }
};

} // namespace Qorv::UI
