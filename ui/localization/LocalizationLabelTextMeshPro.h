#pragma once

#include "ui/localization/LocalizationLabelRichText.h"

namespace Qorv::UI {

/// A rich-text label with its translation key, as the editions' screens name their labels:
/// Localize shows the translation of the key in the current language (the label's tags as the
/// translation writes them), and reports a label that is missing. Designer fields: "key", "text".
class LocalizationLabelTextMeshPro : public LocalizationLabelRichText {};

} // namespace Qorv::UI
