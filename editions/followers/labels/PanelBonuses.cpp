/*
 * Keeps one icon for each announced bonus: a BattleInformation message goes to DrawBonus, which
 * clears stale pairs, then either initialises the listed icon again or makes one and lists it.
 */
#include "editions/followers/labels/PanelBonuses.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "editions/followers/bonuses/TimeBonusLogic.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/items/IUIItem.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv::MABBEX {

void PanelBonuses::OnStarted() { ExtensionsBase::AddSubscriber(StaticType::UI, this); }

void PanelBonuses::OnDestroyed() { ExtensionsBase::RemoveSubscriber(StaticType::UI, this); }

void PanelBonuses::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::BattleInformation) DrawBonus(ExtensionMethods::Get<TimeBonusLogic*>(parameters, 0));
}

// The null test matters: a listed Ref whose bonus is gone also gives nullptr and would otherwise
// match a null argument.
UI::IUIItem* PanelBonuses::Icon(const TimeBonusLogic* bonus) const {
    for (const auto& [listed, icon] : items)
        if (listed.Get() == bonus && bonus) return icon.Get();
    return nullptr;
}

void PanelBonuses::DrawBonus(TimeBonusLogic* bonus) {
    if (!bonus) return;
    // Bonuses of a band that is gone, and icons destroyed with their page, drop out.
    std::erase_if(items, [](const auto& entry) { return !entry.first.Get() || !entry.second.Get(); });
    // This relies on the clearing above. Icon stops at the first pair with the bonus, so a pair
    // whose icon was destroyed would give nullptr on each call, and a further icon would be made
    // each time.
    if (UI::IUIItem* icon = Icon(bonus)) {
        icon->Initialize(MessageParameters(bonus));
        return;
    }
    Engine::SceneObject* parent = root.Get() ? root->Owner() : Owner();
    UI::IUIItem* made = ExtensionMethods::Create(UIItemType::ItemTimeBonus, parent, MessageParameters(bonus));
    if (!made) {
        Engine::Log::Error(Description() + ": no icon was made for the bonus " + bonus->Type(), this);
        return;
    }
    items.emplace_back(Engine::Ref<TimeBonusLogic>(bonus), Engine::Ref<UI::IUIItem>(made));
}

} // namespace Qorv::MABBEX
