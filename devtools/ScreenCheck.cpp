/*
 * Judges one frame's draw list for things a player could not read, see or press, and returns them
 * as findings. CheckScreen walks the items in paint order, skips those outside the window or off
 * the screen, and hands text runs to the contrast and layout checks and the rest to the picture
 * and button checks; strips are compared in a last pass when there is a window. The contrast check
 * rebuilds the background by repainting the quads before the text, so the list's order and the
 * item's index matter. The caller owns the picture cache.
 */
#include "devtools/ScreenCheck.h"
#include "devtools/PictureColours.h"

#include "engine/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace Qorv {

namespace {

using Engine::UI::Color;
using Engine::UI::DrawItem;
using Engine::UI::DrawList;
using Engine::UI::Rect;

// A text whose colour alpha is below this is not read by anyone (a fading label).
constexpr float VisibleAlpha = 0.1f;
// Pixels a text run may stand past its rectangle before it counts as running over it (rounding of
// the glyph boxes).
constexpr float OverflowSlack = 2.0f;
// Where along a run's middle line the colour under it is sampled.
constexpr std::array<float, 3> SampleAt{0.2f, 0.5f, 0.8f};

std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Climbs the parent chain from the object itself, so an object counts as below itself. A null
// object or a null root gives false, which is why CheckScreen tests windowRoot before filtering by
// it.
bool IsBelow(const Engine::SceneObject* object, const Engine::SceneObject* root) {
    for (; object; object = object->Parent())
        if (object == root) return true;
    return false;
}

bool BelowAny(const Engine::SceneObject* object, const std::vector<const Engine::SceneObject*>& roots) {
    return std::any_of(roots.begin(), roots.end(), [&](const Engine::SceneObject* root) { return IsBelow(object, root); });
}

// One axis of a sliced picture: a screen offset within the quad to the picture's coordinate in
// [0, 1], the border keeping its size (shrunk in proportion when the quad is smaller than both).
float SlicedAxis(float offset, float length, float lowBorder, float highBorder, float pictureLength) {
    if (pictureLength <= 0.0f || length <= 0.0f) return 0.5f;
    float low = lowBorder, high = highBorder;
    // Borders of 20 and 40 on a quad 30 long are scaled by 30 / 60 to 10 and 20, so they fill the
    // quad exactly and leave no middle.
    if (low + high > length && low + high > 0.0f) {
        const float shrink = length / (low + high);
        low *= shrink;
        high *= shrink;
    }
    // The picture side keeps the unshrunk borders, so a squeezed border still shows its whole
    // strip of the picture. With a quad of 100, borders of 10 and a picture of 40, both shares are
    // 0.25: offset 5 gives 0.125, offset 50 gives 0.25 + 40 / 80 * 0.5 = 0.5, and offset 95 gives
    // 0.875.
    const float lowUv = lowBorder / pictureLength, highUv = highBorder / pictureLength;
    if (offset < low) return low > 0.0f ? offset / low * lowUv : 0.0f;
    if (offset > length - high) return high > 0.0f ? 1.0f - (length - offset) / high * highUv : 1.0f;
    const float middle = length - low - high;
    return middle > 0.0f ? lowUv + (offset - low) / middle * (1.0f - lowUv - highUv) : 0.5f;
}

// The picture coordinate of a screen point inside a quad.
glm::vec2 UvOf(const DrawItem& item, glm::vec2 point) {
    const glm::vec2 offset = point - item.rect.Min();
    if (item.imageType == Engine::UI::ImageType::Sliced && item.spriteSize.x > 0.0f && item.spriteSize.y > 0.0f) {
        const float s = item.scale;
        return {SlicedAxis(offset.x, item.rect.width, item.border.x * s, item.border.z * s, item.spriteSize.x),
                SlicedAxis(offset.y, item.rect.height, item.border.y * s, item.border.w * s, item.spriteSize.y)};
    }
    const glm::vec2 t{item.rect.width > 0.0f ? offset.x / item.rect.width : 0.5f,
                      item.rect.height > 0.0f ? offset.y / item.rect.height : 0.5f};
    return item.uv.Min() + t * item.uv.Size();
}

bool Visible(const DrawItem& item, glm::vec2 screen) {
    if (item.rect.width <= 0.0f || item.rect.height <= 0.0f) return false;
    if (!item.rect.Overlaps(Rect(0.0f, 0.0f, screen.x, screen.y))) return false;
    return !item.clipped || item.rect.Overlaps(item.clip);
}

double Luminance(Color c) {
    auto channel = [](float v) {
        const double x = std::clamp(static_cast<double>(v), 0.0, 1.0);
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

std::string Trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\n");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\n") - begin + 1);
}

// The plain text of a line of a layout (its runs joined).
std::string LineText(const Engine::UI::TextLayout::Line& line) {
    std::string text;
    for (const auto& run : line.runs) text += run.text;
    return text;
}

// The cast matters: std::isalnum is undefined for a negative char. Bytes with the high bit set
// count as letters, so a multi-byte UTF-8 character does not end a word; digits count too.
bool IsLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80); }

// Whether a wrapped text breaks a word between two lines: the first line ends in a letter, the
// next begins with one, and the text holds both pieces joined.
std::optional<std::string> BrokenWord(const Engine::UI::TextLayout& layout, const std::string& plain) {
    // Lines ending in "Inven" and starting with "tory" join to "Inventory"; if the text contains
    // that, the wrap split a word. "Play" and "now" join to "Playnow", which the text does not
    // contain, so an ordinary wrap at a space passes. Only the first broken word is returned.
    for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
        const std::string a = LineText(layout.lines[i]), b = LineText(layout.lines[i + 1]);
        if (a.empty() || b.empty() || !IsLetter(a.back()) || !IsLetter(b.front())) continue;
        size_t start = a.size();
        while (start > 0 && IsLetter(a[start - 1])) --start;
        size_t end = 0;
        while (end < b.size() && IsLetter(b[end])) ++end;
        const std::string word = a.substr(start) + b.substr(0, end);
        if (plain.find(word) != std::string::npos) return word;
    }
    return std::nullopt;
}

// The text of a Text component with its rich-text tags left out (for finding its words).
std::string PlainText(const std::string& text) {
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) plain += c;
    }
    return plain;
}

// Checks one run of a text: its contrast, then its bounds, then, for the first run met of an
// object, the layout of the whole text. A run whose object is gone gets the contrast check alone.
void CheckText(const DrawList& list, size_t index, const ScreenCheckScope& scope, PictureColours& pictures,
               std::vector<ScreenFinding>& out, std::vector<const Engine::SceneObject*>& textsSeen) {
    const DrawItem& item = list.items[index];
    const Engine::SceneObject* source = item.source.Get();
    const std::string element = PathBelow(source, scope.windowRoot);
    auto report = [&](std::string problem) { out.push_back({scope.window, element, std::move(problem)}); };

    if (!Trimmed(item.text).empty()) {
        const double needed = RequiredContrast(item.fontSize);
        // 21 is the highest ratio there is, so if every sample is clipped away nothing lowers it
        // and no finding is made.
        double worst = 21.0;
        Color worstUnder{0.0f};
        for (float at : SampleAt) {
            const glm::vec2 point{item.rect.x + item.rect.width * at, item.rect.y + item.rect.height * 0.5f};
            // What a scroll viewport cuts off is not seen, so it need not read.
            if (item.clipped && !item.clip.Contains(point)) continue;
            const Color under = ColourUnder(list, index, point, pictures);
            // Translucent ink is seen mixed with its background: white at alpha 0.5 over black is
            // a grey of 0.5, which gives about 5.28:1 rather than 21:1.
            const Color ink = glm::mix(under, glm::vec4(glm::vec3(item.color), 1.0f), item.color.a);
            const double ratio = ContrastRatio(ink, under);
            if (ratio < worst) {
                worst = ratio;
                worstUnder = under;
            }
        }
        if (worst < needed)
            report("text '" + Trimmed(item.text) + "' has contrast " + Figure(worst) + ":1 (needs " + Figure(needed) +
                   ":1 at " + Figure(item.fontSize) + " px; ink " + Figure(item.color.r) + "," + Figure(item.color.g) +
                   "," + Figure(item.color.b) + " over " + Figure(worstUnder.r) + "," + Figure(worstUnder.g) + "," +
                   Figure(worstUnder.b) + ")");
    }

    auto* rectTransform = source ? Engine::UI::RectTransform::Of(source) : nullptr;
    if (!rectTransform) return;
    const Rect own = rectTransform->ScreenRect();
    // The farthest overhang of the four sides, negative when the run lies well inside. If the
    // rectangle spans 100 to 300 across and the run 95 to 310, the sides overhang by 5 and 10, so
    // 10 is reported.
    const float past = std::max({own.x - item.rect.x, item.rect.XMax() - own.XMax(), own.y - item.rect.y,
                                 item.rect.YMax() - own.YMax()});
    if (past > OverflowSlack)
        report("text '" + Trimmed(item.text) + "' runs " + Figure(past) + " px past its rect");

    // Lines lost or words broken are a matter of the whole text: looked at once per object.
    if (std::find(textsSeen.begin(), textsSeen.end(), source) != textsSeen.end()) return;
    textsSeen.push_back(source);
    auto* text = source->GetComponent<Engine::UI::Text>();
    if (!text) return;
    const Engine::UI::TextLayout shown = text->Layout();
    // Laid out for the rectangle's width with no height passed: when this yields 5 lines and the
    // shown layout 3, the finding says 3 of its 5 lines are shown.
    const Engine::UI::TextLayout whole = text->LayoutFor(rectTransform->GetRect().width);
    if (whole.lines.size() > shown.lines.size())
        report("text '" + Trimmed(PlainText(text->GetText())) + "' shows " + std::to_string(shown.lines.size()) +
               " of its " + std::to_string(whole.lines.size()) + " lines");
    if (text->HorizontalOverflow() == Engine::UI::HorizontalWrapMode::Wrap)
        if (std::optional<std::string> word = BrokenWord(shown, PlainText(text->GetText())))
            report("text breaks inside the word '" + *word + "'");
}

// Pixels a button may lie past the screen's edge (rounding of a layout that fits).
constexpr float EdgeTolerance = 1.0f;

void CheckQuad(const DrawItem& item, const ScreenCheckScope& scope, PictureColours& pictures,
               std::vector<ScreenFinding>& out) {
    if (item.color.a <= 0.01f) return;
    const std::string element = PathBelow(item.source.Get(), scope.windowRoot);
    if (const Engine::SceneObject* owner = item.source.Get(); owner && owner->GetComponent<Engine::UI::Button>()) {
        // What the screen's edge cuts of a button can be neither seen nor pressed; a scroll
        // viewport's clip is the designer's.
        const Rect shown = item.clipped ? item.rect.Intersect(item.clip) : item.rect;
        // The largest distance past any edge, negative when the button lies clear of them all: on
        // a screen 1920 wide, a button at 1900 with a width of 40 is 20 px outside.
        const float outside = std::max({-shown.x, -shown.y, shown.x + shown.width - scope.screen.x,
                                        shown.y + shown.height - scope.screen.y});
        if (shown.width > 0.0f && shown.height > 0.0f && outside > EdgeTolerance)
            out.push_back({scope.window, element,
                           "a button cut by the screen's edge, " + Figure(outside) + " px outside it"});
    }
    if (item.sprite.empty()) {
        // The untouched default colour: a colour or an alpha of the designer's is a designed solid.
        if (item.color.r > 0.99f && item.color.g > 0.99f && item.color.b > 0.99f && item.color.a > 0.99f)
            out.push_back({scope.window, element,
                           "an image without a picture is painted as a plain white " + Figure(item.rect.width) + " x " +
                               Figure(item.rect.height) + " px quad"});
        return;
    }
    if (!pictures.Has(item.sprite))
        out.push_back({scope.window, element, "the picture '" + item.sprite + "' is missing"});
}

// Finds where the window starts in the list, then tests each strip item over its area for two
// things: being painted after that start, and taking the pointer. A strip object is reported once
// at most, for whichever test it fails first.
void CheckStrips(const DrawList& list, const ScreenCheckScope& scope, std::vector<ScreenFinding>& out) {
    size_t first = list.items.size();
    for (size_t i = 0; i < list.items.size(); ++i)
        if (IsBelow(list.items[i].source.Get(), scope.windowRoot)) {
            first = i;
            break;
        }
    if (first == list.items.size()) {
        out.push_back({scope.window, "", "the window draws nothing"});
        return;
    }
    // The rectangle of the window's first item in the list stands for the whole window, so a strip
    // item that misses it is not examined.
    const Rect area = list.items[first].rect;
    std::vector<const Engine::SceneObject*> reported;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        const Engine::SceneObject* source = item.source.Get();
        if (!source || !BelowAny(source, scope.strips) || !item.rect.Overlaps(area)) continue;
        if (std::find(reported.begin(), reported.end(), source) != reported.end()) continue;
        const std::string element = PathBelow(source, nullptr);
        // A strip item painted before the window may still win the raycast, so it goes on to the
        // pointer test; so does a nearly transparent one painted after it.
        if (i > first && item.color.a > 0.01f) {
            out.push_back({scope.window, element, "a strip element is drawn above the window (item " +
                                                      std::to_string(i) + ", the window starts at " +
                                                      std::to_string(first) + ")"});
            reported.push_back(source);
            continue;
        }
        if (!scope.raycastTop) continue;
        const glm::vec2 centre = item.rect.Center();
        if (!area.Contains(centre)) continue;
        const Engine::SceneObject* hit = scope.raycastTop(centre);
        if (hit && BelowAny(hit, scope.strips)) {
            out.push_back({scope.window, element,
                           "a strip element takes the pointer through the window at (" + Figure(centre.x) + ", " +
                               Figure(centre.y) + "): '" + hit->Name() + "' is hit"});
            reported.push_back(source);
        }
    }
}

} // namespace

std::string ScreenFinding::ToString() const {
    return window + ": " + (element.empty() ? std::string() : element + ": ") + problem;
}

// A hundredth of a pixel below 24 still counts as 24: a size in canvas units times the canvas scale
// (72 x 1/3) lands just under it.
double RequiredContrast(float pixelSize) { return pixelSize >= 23.99f ? 3.0 : 4.5; }

// The order of the colours does not matter. The 0.05 keeps black from dividing by zero: white on
// black is 1.05 / 0.05 = 21, and equal colours give 1.
double ContrastRatio(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Repaints the point from back to front. Red at alpha 0.5 over the black start gives (0.5, 0, 0),
// and an opaque quad after it replaces that fully. A picture's texel multiplies the item's colour,
// alpha included; a picture that cannot be read leaves the item's own colour.
Color ColourUnder(const DrawList& list, size_t before, glm::vec2 point, PictureColours& pictures) {
    glm::vec3 painted(0.0f);
    for (size_t i = 0; i < before && i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (item.kind != DrawItem::Kind::Quad || !item.rect.Contains(point)) continue;
        if (item.clipped && !item.clip.Contains(point)) continue;
        Color colour = item.color;
        if (!item.sprite.empty())
            if (std::optional<Color> texel = pictures.At(item.sprite, UvOf(item, point))) colour *= *texel;
        painted = glm::mix(painted, glm::vec3(colour), std::clamp(colour.a, 0.0f, 1.0f));
    }
    return Color(painted, 1.0f);
}

// Walks up from the object and stops before the root. Without a root the topmost ancestor is left
// out: Coins in Hud in Canvas reads "Hud/Coins", and with Hud as the root just "Coins".
std::string PathBelow(const Engine::SceneObject* object, const Engine::SceneObject* root) {
    if (!object) return "(gone)";
    std::string path = object->Name();
    for (const Engine::SceneObject* up = object->Parent(); up && up != root; up = up->Parent()) {
        if (!root && up->Parent() == nullptr) break;
        path = up->Name() + "/" + path;
    }
    return path;
}

std::vector<ScreenFinding> CheckScreen(const DrawList& list, const ScreenCheckScope& scope, PictureColours& pictures) {
    std::vector<ScreenFinding> out;
    std::vector<const Engine::SceneObject*> textsSeen;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (scope.windowRoot && !IsBelow(item.source.Get(), scope.windowRoot)) continue;
        if (!Visible(item, scope.screen)) continue;
        if (item.kind == DrawItem::Kind::Text) {
            if (item.color.a >= VisibleAlpha) CheckText(list, i, scope, pictures, out, textsSeen);
        } else {
            CheckQuad(item, scope, pictures, out);
        }
    }
    if (scope.windowRoot) CheckStrips(list, scope, out);
    return out;
}

} // namespace Qorv
