#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"
#include "devtools/PictureColours.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Qorv {

/// One thing a screen check found: the window it was seen in, the element (its object's path below
/// the window) and what is wrong, with the figure.
struct ScreenFinding {
    std::string window;
    std::string element;
    std::string problem;

    /// "<window>: <element>: <problem>".
    std::string ToString() const;
};

/// What one check looks at: an open window (or the whole screen) and the parts of the screen that
/// must stay below it.
struct ScreenCheckScope {
    /// The name findings carry.
    std::string window;
    /// The open window; nullptr checks every item of the screen and no strip.
    const Engine::SceneObject* windowRoot = nullptr;
    /// The HUD and the menu strip: none of their items may be drawn above the window, nor take the
    /// pointer where the window lies.
    std::vector<const Engine::SceneObject*> strips;
    /// The topmost raycast target at a screen point (the canvas system's), for the pointer check.
    std::function<const Engine::SceneObject*(glm::vec2)> raycastTop;
    /// The screen in pixels: items wholly outside it are not seen.
    glm::vec2 screen{0.0f};
};

/// The smallest contrast ratio a text run of that pixel size needs: 4.5, or 3 from 24 pixels on.
double RequiredContrast(float pixelSize);
/// The contrast ratio of two opaque colours, from 1 to 21 (relative luminance, sRGB).
double ContrastRatio(Engine::UI::Color a, Engine::UI::Color b);

/// Checks a frame's draw list as a player would read it:
/// - every visible text run has the contrast it needs against the colour painted under it (sampled
///   along the run's middle line, the worst place counts);
/// - no text runs past its object's rectangle, loses lines to truncation or breaks inside a word;
/// - no image is drawn without a picture (a plain quad of the default opaque white) or with a
///   picture that is missing;
/// - with a window: no item of a strip is drawn after the window's first item over its area, and
///   no strip element takes the pointer inside that area.
/// Only the window's own items are checked for the first three (everything, without a window).
std::vector<ScreenFinding> CheckScreen(const Engine::UI::DrawList& list, const ScreenCheckScope& scope,
                                       PictureColours& pictures);

/// The colour painted at a screen point by the items before `before` (quads only, over black).
Engine::UI::Color ColourUnder(const Engine::UI::DrawList& list, size_t before, glm::vec2 point, PictureColours& pictures);

/// The path of an object below a root ("Panel/Title"); the object's name when it is not below it.
std::string PathBelow(const Engine::SceneObject* object, const Engine::SceneObject* root);

} // namespace Qorv
