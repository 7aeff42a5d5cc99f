#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

/// The box generator of the idle merge edition (StaticType::CaseGenerator): drops closed boxes
/// with new ships onto free board slots.
class ICaseGenerator : public virtual IStatic {
public:
    ~ICaseGenerator() override = default;

    /// unitType 1 queues a golden box; 0 queues a usual box only when nothing waits; any other
    /// value is ignored.
    virtual void AddToQueue(int unitType) = 0;
    /// Places one usual box now, outside the queue (the tutorial hands out its boxes this way);
    /// nothing is reported when it cannot.
    virtual void Generate() = 0;
};

} // namespace Qorv
