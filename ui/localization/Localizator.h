#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "ui/localization/LocalizationLabel.h"
#include "ui/localization/LocalizatorBase.h"

#include <vector>

namespace Qorv::UI {

/// Plain text labels with their keys. Designer field: "labels".
class Localizator : public LocalizatorBase {
public:
    std::vector<LocalizationLabel> labels;

    void Localize() override;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, labels); }
};

} // namespace Qorv::UI
