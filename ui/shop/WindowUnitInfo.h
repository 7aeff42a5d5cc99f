#pragma once

#include "core/bus/MessageParameters.h"
#include "data/profile/SaveKey.h"
#include "data/settings/SettingName.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <vector>

namespace Qorv {
class IBattleEntity;
class IUnitEntity;
}

namespace Qorv::UI {

/// The unit information window: on EntityUpdated [IUnitEntity] it shows the name of the unit (key
/// Unit) or of its primary weapon (any other key) and one ItemSetting row under root for each of
/// that entity's battle settings in order, leaving out those in skipSettings and those at 0
/// ([row index, SettingName, its Clamper]); for the unit itself three rows follow: front, side
/// and rear ([index, "iFront", "iBig"], [.., "iSide", "iMedium"], [.., "iRear", "iSmall"]). The
/// rows of the last refill are destroyed first.
///
/// Designer fields after Window's: "title", "root", "key" (Unit), "skipSettings".
class WindowUnitInfo : public Window {
public:
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::SceneObject> root;
    SaveKey key = SaveKey::Unit;
    std::vector<SettingName> skipSettings;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, title);
        QORV_FIELD(v, root);
        QORV_FIELD(v, key);
        QORV_FIELD(v, skipSettings);
    }

    /// The window's reaction, then the refill on EntityUpdated.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Shows the unit (see the class); nullptr is reported and changes nothing.
    void Refill(IUnitEntity* unit);

    /// The rows shown (those still alive).
    std::vector<IUIItem*> Items() const;

protected:
    void OnDestroyed() override;

private:
    void ClearRows();
    void AddRow(const MessageParameters& parameters);

    std::vector<Engine::Ref<IUIItem>> items;
};

} // namespace Qorv::UI
