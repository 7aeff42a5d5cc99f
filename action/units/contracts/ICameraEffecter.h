#pragma once

#include "core/bus/ISubscriber.h"

namespace Qorv {

class Clamper;

/// A camera's zoom.
class ICameraEffecter : public virtual ISubscriber {
public:
    ~ICameraEffecter() override = default;

    /// True while the view is zoomed.
    virtual bool InZoom() const = 0;
    /// The field-of-view range and its current value.
    virtual Clamper* ZoomFOV() = 0;
};

} // namespace Qorv
