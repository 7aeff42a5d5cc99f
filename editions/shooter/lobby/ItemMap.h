#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

namespace Qorv {
class IMapEntity;
}

namespace Qorv::UI {

/// One map row of the mode window: the map's icon, a title of three lines (code name, location and
/// the player's rank, each caption upper-cased) and a toggle that is the map's availability for
/// battle: switching it changes the map's IsAvailable.
///
/// Designer fields after UIBase's: "image", "toggle", "title".
class ItemMap : public UIBase, public IUIItem {
public:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::UI::Text> title;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, image);
        QORV_FIELD(v, toggle);
        QORV_FIELD(v, title);
    }

    /// The first IMapEntity is the row's map; without one nothing happens.
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    /// The map's id (0 without a map).
    int ID() const override;
    void SetID(int) override {}
    UIItemType ItemType() const override { return UIItemType::ItemMap; }

    IMapEntity* Map() const { return mapEntity.Get(); }

private:
    Engine::Ref<IMapEntity> mapEntity;
    Engine::CallbackToken toggleToken = 0;
};

} // namespace Qorv::UI
