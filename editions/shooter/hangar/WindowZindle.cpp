#include "editions/shooter/hangar/WindowZindle.h"

#include "action/units/loading/Unit.h"
#include "editions/shooter/DesignerRecords.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "ui/items/IUIItem.h"

namespace Qorv::UI {

std::string WindowZindle::Description() const { return "[WindowZindle] " + Owner()->Name(); }

void WindowZindle::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::EntitiesInited) Show(true, parameters);
    Window::Reaction(message, parameters);
}

void WindowZindle::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    Engine::Log::Info("Parameters: " + std::to_string(parameters.Size()), this);
    // Kept: the rows and the toggles' names refer to them while the window lives.
    loaded = LoadDesignerRecords<Unit>(unitsPath, "Unit");
    if (dynamic) BuildRows(loaded);
    Event(Qorv::Message::InitSlots, {});
}

void WindowZindle::BuildRows(const std::vector<std::shared_ptr<Unit>>& units) {
    Engine::Log::Info("Units: " + std::to_string(units.size()), this);
    rows.Clear();
    Engine::SceneObject* parent = root.Get() ? root.Get() : Owner();
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit* unit = units[i].get();
        if (!unit) {
            Engine::Log::Info("units " + std::to_string(i) + " is null", this);
            continue;
        }
        rows.Create(unit->ItemType(), parent, MessageParameters(static_cast<int>(i), unit->Name(), unit->Icon()));
    }
    // The container takes the new rows' toggles: the rows of the last show are still its object's
    // children until the end of the frame, and collecting children would count them too.
    if (ToggleContainer* toggles = toggleContainer.Get()) {
        toggles->toggles.clear();
        for (IUIItem* item : rows.Items())
            if (auto* component = dynamic_cast<Engine::Component*>(item))
                if (auto* toggle = component->Owner()->GetComponent<Engine::UI::Toggle>()) toggles->toggles.emplace_back(toggle);
        toggles->ReInit();
    }
}

} // namespace Qorv::UI
