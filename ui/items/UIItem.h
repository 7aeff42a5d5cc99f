#pragma once

#include "ui/items/IUIItem.h"
#include "ui/UIBase.h"

namespace Qorv::UI {

/// Base of the UI items that keep their ID in a field and go with their scene object.
class UIItem : public UIBase, public IUIItem {
public:
    /// The item's number (designer data for the items that declare it).
    int id = 0;

    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    /// Destroys the item's scene object (at the end of the frame).
    void DestroySelf() override;
};

} // namespace Qorv::UI
