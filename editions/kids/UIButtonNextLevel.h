#pragma once

#include "ui/controls/UIButtonBase.h"

namespace Qorv::UI {

/// The next level: NextItem to the UI service. OnClick_ acts at once, without the press tween.
class UIButtonNextLevel : public UIButtonBase {
public:
    void OnTweenComplete() override;
    void OnClick_() { OnTweenComplete(); }
};

} // namespace Qorv::UI
