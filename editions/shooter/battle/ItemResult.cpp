/*
 * Shows one statistic as an upper-case label beside its value.
 */
#include "editions/shooter/battle/ItemResult.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cctype>

namespace Qorv::UI {

void ItemResult::Set(const std::string& text) {
    std::string name = ExtensionMethods::Format("{0}", parameter);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SetText(label, name);
    SetText(value, text);
}

} // namespace Qorv::UI
