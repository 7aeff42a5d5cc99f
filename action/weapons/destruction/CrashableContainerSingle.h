#pragma once

#include "action/weapons/destruction/CrashableContainer.h"

namespace Qorv {

/// The crashables registry of single-device rounds: the same, except that it asks no network to
/// break anything (DestroyRequest does nothing and gives false) and listens to the UI service only.
class CrashableContainerSingle : public CrashableContainer {
public:
    bool DestroyRequest(int) override { return false; }

protected:
    bool Networked() const override { return false; }
};

} // namespace Qorv
