#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "ui/items/IUIItem.h"
#include "ui/UIBase.h"

namespace Qorv {

/// One row of cells of the board (item kind ItemSlotsRow), named "Row[<row number>]". The board
/// panel creates it and puts the cells in it; it has no state of its own.
///
/// Initialize [int row number]. ID and Move are not supported (an error line; nothing calls them).
///
/// Designer fields: UIBase's.
class ItemSlotsRowTessarks : public UI::UIBase, public UI::IUIItem {
public:
    void DeclareFields(Engine::FieldVisitor& v) { UIBase::DeclareFields(v); }

    void Initialize(const MessageParameters& parameters) override;
    /// Does nothing: the panel creates the cells under the row.
    void AddSlot() {}
    /// Not supported: an error line.
    void Move(int index) override;
    void DestroySelf() override;
    /// Not supported: an error line; 0.
    int ID() const override;
    /// Not supported: an error line.
    void SetID(int value) override;
    UIItemType ItemType() const override { return UIItemType::ItemSlotsRow; }
};

} // namespace Qorv
