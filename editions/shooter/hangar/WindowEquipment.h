#pragma once

#include "editions/shooter/ItemRows.h"
#include "editions/shooter/hangar/SkinSelector.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv {
class ICustomizationSlot;
}

namespace Qorv::UI {

/// The hangar's equipment: the unit announces its customization slots (Message::ItemsInited
/// [slots]); the window makes one row (UIItemType::ItemCustomizationSlot) a slot under content, in
/// slot order, replacing the last rows. Its random button dresses every slot at random and redraws
/// the rows.
///
/// Designer fields after Window's: "content", "randomButton", "skinSelector".
class WindowEquipment : public Window {
public:
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::UI::Button> randomButton;
    Engine::Ref<SkinSelector> skinSelector;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, content);
        QORV_FIELD(v, randomButton);
        QORV_FIELD(v, skinSelector);
    }

    std::string Description() const override { return "[WindowEquipment] " + Owner()->Name(); }
    void Initialize() override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Randomize every slot, then UpdateInfo its row.
    void OnRandomClick();
    const ItemRows& Items() const { return items; }

protected:
    void OnDestroyed() override;

private:
    // The unit's slots, held weakly: the unit may go while the window stays.
    std::vector<Engine::Ref<ICustomizationSlot>> slots;
    ItemRows items;
    Engine::CallbackToken randomToken = 0;
};

} // namespace Qorv::UI
