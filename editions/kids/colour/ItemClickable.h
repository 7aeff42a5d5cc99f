#pragma once

#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/colour/ISelectableObject.h"
#include "editions/kids/colour/IClickableObject.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv::UI {

/// A part of the colouring picture: invisible until coloured, it still takes taps. A tap uses the
/// selected colour on it; a tap on a part already coloured costs one mistake.
///
/// Designer fields: "itemType" (None: the key "type" names the component in a template), "image",
/// "images".
class ItemClickable : public Engine::Behaviour, public ZIVIDA::IClickableObject, public Engine::UI::IPointerClickHandler {
public:
    ItemTypes type = ItemTypes::None;
    Engine::Ref<Engine::UI::Image> image;
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    bool activated = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        v.Field("itemType", type);
        QORV_FIELD(v, image);
        QORV_FIELD(v, images);
    }

    /// The kind's name followed by the object's name ("Type_3" + name).
    std::string Id() const override;
    ItemTypes Type() const override { return type; }
    void OnClick();
    void OnClickObject(ZIVIDA::ISelectableObject* selectableObject) override;
    void SetLevel(ZIVIDA::ItemLevelBase* value);
    ZIVIDA::ItemLevelBase* Level() const { return level.Get(); }
    void OnPointerClick(Engine::UI::PointerEventData&) override { OnClick(); }

protected:
    void OnStarted() override;

private:
    void SetAlpha(float alpha);
    Engine::Ref<ZIVIDA::ItemLevelBase> level;
};

} // namespace Qorv::UI
