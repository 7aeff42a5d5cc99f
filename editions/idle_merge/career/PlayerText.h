#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::UI {
class Text;
}

// The player's own texts (the user name) as the career screens take and show them.
namespace Qorv::PlayerText {

/// The longest user name kept, in characters.
inline constexpr size_t MaxUserNameLength = 20;

/// The name without blanks (spaces, tabs, line breaks) at either end, cut to maxLength characters
/// (whole UTF-8 characters; the cut end trimmed again).
std::string CleanUserName(std::string_view text, size_t maxLength = MaxUserNameLength);

/// Shows a player's text in label: escaped where the label reads rich text, so that a name like
/// "<b>x" shows as written. Nothing without a label.
void Show(Engine::UI::Text* label, const std::string& text);

} // namespace Qorv::PlayerText
