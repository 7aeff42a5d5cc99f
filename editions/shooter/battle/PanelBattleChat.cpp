/*
 * Turns each BattleMessageRequest from the UI router into a feed row and keeps the list of rows
 * short and fresh. The panel subscribes when it starts and unsubscribes when it is destroyed.
 * AddMessage builds the row, pushes the older ones down and starts a timer for it. The size cap
 * and the timer both remove rows through Drop, so whichever comes second finds the row unlisted
 * and does nothing.
 */
#include "editions/shooter/battle/PanelBattleChat.h"

#include "editions/shooter/battle/ItemBattleChat.h"
#include "content/SpriteAsset.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/items/IUIItem.h"
#include "ui/items/ItemsFactory.h"

#include <algorithm>

namespace Qorv::UI {

std::string PanelBattleChat::Description() const { return "[CapturingPanel] " + Name(); }

void PanelBattleChat::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void PanelBattleChat::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void PanelBattleChat::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::BattleMessageRequest) AddMessage(parameters);
}

std::vector<IUIItem*> PanelBattleChat::Items() const {
    std::vector<IUIItem*> out;
    // A row whose object is gone gives nullptr here, and the cast of nullptr is nullptr again, so
    // it is skipped without a separate test.
    for (const auto& row : items)
        if (auto* item = dynamic_cast<IUIItem*>(row.Get())) out.push_back(item);
    return out;
}

void PanelBattleChat::AddMessage(const MessageParameters& parameters) {
    // The number passed to Get counts values of that type alone: the icon path is string 3, while
    // the team behind it is int 0.
    const std::string first = ExtensionMethods::Get<std::string>(parameters, 0);
    const std::string second = ExtensionMethods::Get<std::string>(parameters, 1);
    const std::string action = ExtensionMethods::Get<std::string>(parameters, 2);
    std::string iconPath = ExtensionMethods::Get<std::string>(parameters, 3);
    // Senders write resources paths with a leading "/"; the loader takes them from the asset root.
    iconPath.erase(0, iconPath.find_first_not_of('/') == std::string::npos ? iconPath.size()
                                                                           : iconPath.find_first_not_of('/'));
    Engine::Log::Info(ExtensionMethods::Format("Add message: {0}; {1}", first, action), this);

    SpriteAsset* icon = nullptr;
    if (!iconPath.empty())
        if (IResourcesLoader* loader = ResourcesLoader()) icon = loader->Load<SpriteAsset>(iconPath);
    MessageParameters rowParameters{first, second, action, ExtensionMethods::Get<int>(parameters, 0), icon,
                                    ExtensionMethods::Get<bool>(parameters, 0)};
    // The second int is optional, so it is handed on only when the sender gave one.
    if (parameters.FindValue(&ParameterDetail::TypeOf<int>, 1))
        rowParameters.Add(ExtensionMethods::Get<int>(parameters, 1));

    Engine::SceneObject* parent = root.Get() ? root.Get()->Owner() : Owner();
    IUIItem* item = ExtensionMethods::Create(UIItemType::ItemBattleChat, parent, rowParameters);
    // The cast gives nullptr both when the factory made nothing and when the item is no engine
    // object, so one test covers both.
    auto* object = dynamic_cast<Engine::Object*>(item);
    if (!object) {
        Engine::Log::Error(Description() + ": no feed row was made for " + first, this);
        return;
    }
    // An unfilled row goes before it is listed: it moves no other row, counts for nothing against
    // maxItems and gets no timer.
    if (auto* row = dynamic_cast<ItemBattleChat*>(item); row && !row->Filled()) {
        item->DestroySelf();
        return;
    }
    Engine::Log::Info(Name() + " AddNewItem! ", this);
    // Dead entries would count against maxItems and push out rows that are still on screen.
    std::erase_if(items, [](const auto& listed) { return !listed; });
    const std::vector<IUIItem*> listed = Items();
    // Place 0 is kept for the new row: with three rows listed, they move to places 1, 2 and 3.
    for (size_t i = 0; i < listed.size(); ++i) listed[i]->Move(static_cast<int>(i) + 1);
    // Newest in front means the oldest is at the back, where the trimming below takes from. With
    // maxItems 4 and four rows listed, the fifth drops one; with maxItems 0 or less the new row
    // itself goes at once.
    items.insert(items.begin(), Engine::Ref<Engine::Object>(object));
    while (static_cast<int>(items.size()) > std::max(maxItems, 0)) Drop(items.back().Get());
    StartRoutine(DropAfter(Engine::Ref<PanelBattleChat>(this), Engine::Ref<Engine::Object>(object), lifeTime));
}

void PanelBattleChat::Drop(Engine::Object* row) {
    auto it = std::find_if(items.begin(), items.end(), [row](const auto& listed) { return listed.Get() == row; });
    if (it == items.end()) return;
    items.erase(it);
    if (auto* item = dynamic_cast<IUIItem*>(row)) item->DestroySelf();
}

// Static, with references taken by value: they live in the coroutine's frame through the wait, and
// both are tested afterwards because the panel or the row may be gone by then.
Engine::Routine PanelBattleChat::DropAfter(Engine::Ref<PanelBattleChat> self, Engine::Ref<Engine::Object> row,
                                           float seconds) {
    co_await Engine::WaitSeconds{static_cast<double>(seconds)};
    PanelBattleChat* panel = self.Get();
    if (panel && row) panel->Drop(row.Get());
}

} // namespace Qorv::UI
