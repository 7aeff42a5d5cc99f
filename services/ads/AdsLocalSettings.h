#pragma once

#include "engine/Fields.h"

namespace Qorv {

/// A local stand-in for one kind of ads, switched on in designer data to try the ad flow without
/// an ad network: every ad of the kind is ready, and a shown one ends after delay seconds with
/// result. Designer fields: "enabled", "delay", "result".
struct AdsLocalSettings {
    /// Off: the kind behaves as with a network that never has an ad ready.
    bool enabled = false;
    /// Seconds a shown ad lasts (unscaled time; 0 or less ends it on the next frame).
    double delay = 1.0;
    /// Whether a shown ad counts as watched.
    bool result = true;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, enabled);
        QORV_FIELD(v, delay);
        QORV_FIELD(v, result);
    }
};

} // namespace Qorv
