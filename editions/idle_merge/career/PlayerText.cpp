/*
 * Prepares a player's name for keeping, by trimming and shortening it, and for showing, by
 * escaping it where the label reads markup.
 */
#include "editions/idle_merge/career/PlayerText.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Qorv::PlayerText {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

std::string CleanUserName(std::string_view text, size_t maxLength) {
    std::string_view trimmed = Trim(text);
    size_t characters = 0;
    size_t end = 0;
    while (end < trimmed.size()) {
        // Reached only while text remains, so a name of exactly maxLength characters stays whole.
        // With maxLength 3, "ab cd" is cut to "ab " and trimmed to "ab".
        if (characters == maxLength) {
            trimmed = Trim(trimmed.substr(0, end));
            break;
        }
        ++end;
        // Continuation bytes of a UTF-8 character stay with it.
        while (end < trimmed.size() && (static_cast<unsigned char>(trimmed[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    return std::string(trimmed);
}

void Show(Engine::UI::Text* label, const std::string& text) {
    if (!label) return;
    // A plain label would show the escape characters themselves, so it gets the text unchanged.
    label->SetText(label->RichText() ? Engine::UI::EscapeRichText(text) : text);
}

} // namespace Qorv::PlayerText
