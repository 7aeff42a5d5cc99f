#pragma once

#include "engine/ui/Rect.h"

namespace Engine::UI {

/// The screen the canvases cover, as the platform back end reports it. Pixels, origin at the
/// bottom-left corner, y up.
class IScreen {
public:
    virtual ~IScreen() = default;
    /// Width in pixels.
    virtual int Width() const = 0;
    /// Height in pixels.
    virtual int Height() const = 0;
    /// The part of the screen not covered by notches and system bars, in pixels.
    virtual Rect SafeArea() const = 0;
};

} // namespace Engine::UI
