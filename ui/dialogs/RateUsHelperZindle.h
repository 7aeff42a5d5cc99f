#pragma once

#include "ui/dialogs/RateUsHelperBase.h"

namespace Qorv::UI {

/// The rate-us check of the tower-building edition's screens: it never asks.
class RateUsHelperZindle : public RateUsHelperBase {
public:
    /// Does nothing.
    void Init(IPayer* payer) override { (void)payer; }
};

} // namespace Qorv::UI
