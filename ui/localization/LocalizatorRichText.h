#pragma once

#include "engine/Fields.h"
#include "ui/localization/LocalizationLabelRichText.h"
#include "ui/localization/LocalizatorBase.h"

#include <vector>

namespace Qorv::UI {

/// Rich-text labels with their keys. Designer field: "labels".
class LocalizatorRichText : public LocalizatorBase {
public:
    std::vector<LocalizationLabelRichText> labels;

    /// The labels, for code that sets their keys.
    std::vector<LocalizationLabelRichText>& Labels() { return labels; }

    void Localize() override;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, labels); }
};

} // namespace Qorv::UI
