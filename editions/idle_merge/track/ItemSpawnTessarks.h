#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBase.h"
#include "ui/dragdrop/IDroppableObject.h"
#include "ui/items/IUIItem.h"

namespace Qorv {

class DataSlots;

/// One lane indicator of the track (item kind ItemSpawn): a toggle that is on while its lane is
/// in use. A ship dropped on it sails while a lane is free, quietly: its slot is set Busy without
/// the sound and the message of a drop on the track.
///
/// Initialize [bool on]. ID is not supported (an error line); Move does nothing.
///
/// Designer fields after UIBase's: "toggle".
class ItemSpawnTessarks : public UI::UIBase,
                          public UI::IUIItem,
                          public UI::IDroppableObject,
                          public Engine::UI::IDropHandler {
public:
    Engine::Ref<Engine::UI::Toggle> toggle;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, toggle);
    }

    /// Switches the indicator on or off.
    void SetActive(bool on);
    /// True while the indicator is on.
    bool IsOn() const;
    /// True while fewer ships sail than there are lanes.
    bool CheckAvailable();

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    /// Does nothing.
    void Move(int) override {}
    void DestroySelf() override;
    /// Not supported: an error line; 0.
    int ID() const override;
    /// Not supported: an error line.
    void SetID(int value) override;
    UIItemType ItemType() const override { return UIItemType::ItemSpawn; }

    /// A drag ended over the indicator: the drag-and-drop service delivers the drop here.
    void OnDrop();
    void OnDrop(Engine::UI::PointerEventData& eventData) override;
    /// A ship standing on the board sails, without a sound or a message, while a lane is free.
    void OnDropObject(UI::IDraggableObject* dragged) override;

private:
    Qorv::DataSlots* Board();

    Engine::Ref<Qorv::DataSlots> dataSlots;
};

} // namespace Qorv
