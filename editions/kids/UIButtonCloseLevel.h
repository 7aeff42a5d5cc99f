#pragma once

#include "ui/controls/UIButtonBase.h"

namespace Qorv::UI {

/// Leaves the running level: CancelPage to the UI service.
class UIButtonCloseLevel : public UIButtonBase {
public:
    void OnTweenComplete() override;
};

} // namespace Qorv::UI
