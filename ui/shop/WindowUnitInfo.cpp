/*
 * Rebuilds the list of setting rows whenever an EntityUpdated message brings a unit. Refill
 * settles which entity to show before it clears anything, so a message without a usable one leaves
 * the old title and rows in place. The rows are held through Refs, since they can be destroyed
 * outside this window.
 */
#include "ui/shop/WindowUnitInfo.h"

#include "core/contracts/ILocalization.h"
#include "data/contracts/IBattleEntity.h"
#include "data/contracts/IUnitEntity.h"
#include "data/settings/Clamper.h"
#include "data/settings/Setting.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "ui/items/ItemsFactory.h"

#include <algorithm>
#include <memory>

namespace Qorv::UI {

void WindowUnitInfo::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The window's own reaction may destroy this object, so the life cell is held beforehand and
    // checked before any member is used.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life || message != Qorv::Message::EntityUpdated) return;
    Refill(ExtensionMethods::Get<IUnitEntity*>(parameters, 0));
}

void WindowUnitInfo::Refill(IUnitEntity* unit) {
    if (!unit) {
        Engine::Log::Warning(Description() + ": EntityUpdated without a unit", this);
        return;
    }
    IBattleEntity* entity = key == SaveKey::Unit ? unit : unit->PrimaryWeapon();
    if (!entity) {
        Engine::Log::Warning(Description() + ": the unit '" + unit->Name() + "' has no primary weapon to show", this);
        return;
    }
    if (Engine::UI::Text* label = title.Get()) label->SetText(ExtensionMethods::Translate(entity->Name()));
    ClearRows();
    int index = 0;
    if (const Qorv::Settings* settings = entity->Settings()) {
        for (const auto& setting : settings->List()) {
            if (!setting || !setting->value) continue;
            const SettingName name = setting->settingName;
            if (std::find(skipSettings.begin(), skipSettings.end(), name) != skipSettings.end()) continue;
            if (setting->value->current == 0.0f) continue;
            // index grows only for rows that are added, so skipped settings leave no gaps: values
            // 5, 0, 7 give rows 0 and 1, and for a unit the closing rows are then 2, 3 and 4.
            AddRow({index++, name, *setting->value});
        }
    }
    if (key == SaveKey::Unit) {
        AddRow({index, std::string("iFront"), std::string("iBig")});
        AddRow({index + 1, std::string("iSide"), std::string("iMedium")});
        AddRow({index + 2, std::string("iRear"), std::string("iSmall")});
    }
}

std::vector<IUIItem*> WindowUnitInfo::Items() const {
    std::vector<IUIItem*> out;
    for (const auto& item : items)
        if (IUIItem* live = item.Get()) out.push_back(live);
    return out;
}

void WindowUnitInfo::OnDestroyed() {
    // Only the references are dropped here; ClearRows is what destroys rows.
    items.clear();
    Window::OnDestroyed();
}

void WindowUnitInfo::ClearRows() {
    for (auto& item : items)
        if (IUIItem* live = item.Get()) live->DestroySelf();
    items.clear();
}

void WindowUnitInfo::AddRow(const MessageParameters& parameters) {
    // Without a root the rows go under the window's own object. A row that could not be created is
    // not kept.
    Engine::SceneObject* parent = root.Get() ? root.Get() : Owner();
    if (IUIItem* row = ExtensionMethods::Create(UIItemType::ItemSetting, parent, parameters)) items.emplace_back(row);
}

} // namespace Qorv::UI
