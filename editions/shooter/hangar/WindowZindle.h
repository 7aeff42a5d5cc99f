#pragma once

#include "editions/shooter/ItemRows.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/controls/ToggleContainer.h"
#include "ui/pages/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {
class Unit;
}

namespace Qorv::UI {

/// The hangar's unit list: Message::EntitiesInited shows it. After each show it reads the unit
/// records of unitsPath and, when dynamic, makes one row a unit (the unit's own item kind, with
/// [index, name, icon]) under root, replacing the rows of the last show, and lets toggleContainer
/// collect its toggles and load the saved choice again; then it sends Message::InitSlots.
///
/// Designer fields after Window's: "dynamic", "root", "toggleContainer", "unitsPath"
/// ("Entities/Units").
class WindowZindle : public Window {
public:
    bool dynamic = false;
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<ToggleContainer> toggleContainer;
    std::string unitsPath = "Entities/Units";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, dynamic);
        QORV_FIELD(v, root);
        QORV_FIELD(v, toggleContainer);
        QORV_FIELD(v, unitsPath);
    }

    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void AfterShow(const MessageParameters& parameters) override;
    const ItemRows& Rows() const { return rows; }

private:
    void BuildRows(const std::vector<std::shared_ptr<Unit>>& units);

    ItemRows rows;
    std::vector<std::shared_ptr<Unit>> loaded;
};

} // namespace Qorv::UI
