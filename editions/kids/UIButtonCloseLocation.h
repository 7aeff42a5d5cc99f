#pragma once

#include "ui/controls/UIButtonBase.h"

namespace Qorv::UI {

/// Back to the map: RequestPage [Base] to the UI service.
class UIButtonCloseLocation : public UIButtonBase {
public:
    void OnTweenComplete() override;
};

} // namespace Qorv::UI
