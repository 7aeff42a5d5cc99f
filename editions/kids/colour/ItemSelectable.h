#pragma once

#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/colour/ISelectableObject.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/drag/IUIContainer.h"
#include "editions/kids/drag/TypedItem.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Qorv::UI {

/// A colour item of the colouring level, dealt and laid out by a vertical queue: a tap selects it
/// (its frame shows), each use on a part of its kind spends one of its uses; the last use plays
/// the hide sound and the item leaves its queue. A negative use count is unlimited. Its queue also
/// learns that it left when its object is destroyed first.
///
/// Designer fields after UIBase's: "use" (2), "hide" (2), "usingCount" (-1), "itemType" (None: the
/// key "type" names the component in a template),
/// "selectFrame", "canvas", "image", "container".
class ItemSelectable : public UIBase,
                       public ZIVIDA::ISelectableObject,
                       public ZIVIDA::IInteractableElem,
                       public Engine::UI::IPointerClickHandler {
public:
    int use = 2;
    int hide = 2;
    int usingCount = -1;
    ItemTypes type = ItemTypes::None;
    Engine::Ref<Engine::UI::Image> selectFrame;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::SceneObject> container;
    bool leaveVisible = false;
    int layer = 0;
    std::string icon;
    bool selected = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, use);
        QORV_FIELD(v, hide);
        QORV_FIELD(v, usingCount);
        v.Field("itemType", type);
        QORV_FIELD(v, selectFrame);
        QORV_FIELD(v, canvas);
        QORV_FIELD(v, image);
        QORV_FIELD(v, container);
    }

    void SetItem(const ZIVIDA::TypedItem& record);
    const ZIVIDA::TypedItem* Item() const { return item ? &*item : nullptr; }
    ItemTypes ObjectType() const override { return type; }
    void SetObjectType(ItemTypes value) { type = value; }
    bool Active() const override { return true; }
    Engine::SceneObject* Transf() const override { return Owner(); }
    Engine::SceneObject* Container() const override { return container.Get(); }
    Engine::UI::Image* Image() const override { return image.Get(); }
    void SetData(ZIVIDA::IUIContainer* queue, int index, const ZIVIDA::TypedItem& record, Engine::SceneObject* parent,
                 glm::vec3 position) override;
    void SetData(ZIVIDA::IUIContainer* queue, int index, const ZIVIDA::TypedItem& record, Engine::SceneObject* parent);

    /// The tap: selects the item.
    void OnSelect() override;
    /// The queue's selection: only while uses are left.
    void Select() override;
    void OnReset() override;
    bool OnUse() override;
    /// Destroys the holder's object.
    void DestroySelf() override;
    void SlideStart(glm::vec3 pos) override;
    void OnPointerClick(Engine::UI::PointerEventData&) override { OnSelect(); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void LeaveQueue();

    Engine::Ref<ZIVIDA::IUIContainer> queue;
    bool leftQueue = false;
    bool busy = false;
    bool needSlide = false;
    glm::vec3 slideTargetPos{0.0f};
    std::optional<ZIVIDA::TypedItem> item;
};

} // namespace Qorv::UI
