#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "ui/items/UIItem.h"

namespace Qorv::UI {

/// An empty placeholder in a list while its rows are on their way: it takes no data and does not
/// move.
class ItemWaiting : public UIItem {
public:
    void Move(int) override {}
    void Initialize(const MessageParameters&) override {}
    UIItemType ItemType() const override { return UIItemType::ItemWaiting; }
};

} // namespace Qorv::UI
