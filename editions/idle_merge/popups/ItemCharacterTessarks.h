#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

namespace Qorv {

/// A characteristic bar of a ship kind (item kind ItemCharacterView): a caption and a value from
/// 0 to 1 shown by a slider, with a mark over it while the value is not known to the player.
///
/// Initialize [caption key, float value, bool unavailable, int id]: the caption translated (and
/// translated again at a language change), the value
/// on the slider, the mark shown only when unavailable is true, id the int (0 when none). Move
/// does nothing (bars stand in their layout's order).
///
/// Designer fields after UIBase's: "characterName" (label), "characterSlider", "unavailablePlacer"
/// (the mark), "id" (-1), "characterValue" (0).
class ItemCharacterTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Text> characterName;
    Engine::Ref<Engine::UI::Slider> characterSlider;
    Engine::Ref<Engine::SceneObject> unavailablePlacer;
    int id = -1;
    float characterValue = 0.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, characterName);
        QORV_FIELD(v, characterSlider);
        QORV_FIELD(v, unavailablePlacer);
        QORV_FIELD(v, id);
        QORV_FIELD(v, characterValue);
    }

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    /// Destroys the bar's object (at the end of the frame).
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemCharacterView; }
};

} // namespace Qorv
