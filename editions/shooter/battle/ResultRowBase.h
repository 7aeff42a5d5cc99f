#pragma once

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv::UI {

/// The rows of the result window: placed one under the other (y = -height * index) and removed
/// with their object.
class ResultRowBase : public UIBase, public IUIItem {
public:
    void Move(int index) override;
    void DestroySelf() override;

protected:
    static void SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text);
};

} // namespace Qorv::UI
