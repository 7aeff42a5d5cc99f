/*
 * Passes the record's own start and target to the tween service as a local-position tween, if in
 * use.
 */
#include "ui/tweens/TweenPosition.h"

#include "ui/tweens/TweenExtensions.h"

namespace Qorv::UI {

bool TweenPosition::Play() {
    if (!use) return false;
    TweenExtensions::Tween(transform.Get(), EndCallback(), TweenParameter::Position, startValue, targetValue, time,
                           delay, mode, cycles);
    return true;
}

} // namespace Qorv::UI
