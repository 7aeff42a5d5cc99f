#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <vector>

namespace Qorv::BRINDO {

class DataCubes;

/// The cube palette: when it starts, one item (UIItemType::ItemCube) per block kind of the player,
/// in collection order, under root, with [record, toggleGroup, index from 0]; all in one toggle
/// group, so the kind switched on is the one in use. It is built once and does not follow later
/// changes of the collection; without the collection it builds nothing.
///
/// Designer fields after UIBase's: "root", "toggleGroup".
class PanelCubes : public UI::UIBase {
public:
    Engine::Ref<Engine::UI::RectTransform> root;
    Engine::Ref<Engine::UI::ToggleGroup> toggleGroup;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, root);
        QORV_FIELD(v, toggleGroup);
    }

    /// The items made (destroyed ones left out).
    std::vector<UI::IUIItem*> Items() const;

protected:
    void OnStarted() override;

private:
    Engine::Ref<DataCubes> cubes;
    std::vector<Engine::Ref<UI::IUIItem>> items;
};

} // namespace Qorv::BRINDO
