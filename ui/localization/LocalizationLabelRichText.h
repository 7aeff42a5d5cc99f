#pragma once

#include "ui/localization/LocalizationLabel.h"

#include <string>

namespace Qorv::UI {

/// A rich-text label with its key: the label's tags are kept as the translation writes them. Code
/// that fills it sets the key, then localizes. Designer fields: those of LocalizationLabel.
class LocalizationLabelRichText : public LocalizationLabel {
public:
    void SetKey(std::string value) { key = std::move(value); }
};

} // namespace Qorv::UI
