/*
 * Holds helpers that keep window code short: button presses with a tween, the video offer and its
 * warning, and lists of created items. Objects are held through Engine::Ref and looked up again at
 * use, because they can be gone by the time a click or a cleanup reaches them.
 */
#include "flow/parts/FlowWindowParts.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/items/ItemsFactory.h"
#include "ui/pages/Window.h"
#include "ui/tweens/TweenExtensions.h"

#include <string>

namespace Qorv::FlowWindows {

uint64_t OnPressed(Engine::UI::Button* button, std::function<void()> action) {
    if (!button || !action) return 0;
    auto press = [pressed = Engine::Ref<Engine::UI::Button>(button), action = std::move(action)] {
        Engine::UI::Button* live = pressed.Get();
        if (!live) return;
        // Without the tween service the entry point reports it and the press acts at once, so a
        // button never stays dead.
        const bool tweens = ExtensionsBase::Exists(Qorv::StaticType::TweenAnimation);
        // The action is copied, not moved, because the same listener serves every later click.
        // Without tweens an empty function is passed, so the action runs once, from the line
        // below.
        UI::TweenExtensions::TweenScale(live->Owner(), tweens ? action : std::function<void()>(), UI::TweenMode::PingPong,
                                        1);
        if (!tweens) action();
    };
    return button->OnClick().AddListener(std::move(press));
}

void ShowNoVideoWarning(UI::Window& window) {
    window.Event(Qorv::Message::ShowWarning, {ExtensionMethods::Translate(NoVideoKey), NoVideoSeconds});
}

bool VideoOffered() { return ExtensionsBase::Exists(Qorv::StaticType::AdsManager); }

void ShowVideoOffer(Engine::UI::Button* button, bool available) {
    if (button) button->SetInteractable(available && VideoOffered());
}

void DestroyItems(std::vector<Engine::Ref<UI::IUIItem>>& items) {
    // Items whose objects are already gone give null here and are skipped; their entries go with
    // the clear.
    for (const Engine::Ref<UI::IUIItem>& item : items)
        if (UI::IUIItem* live = item.Get()) live->DestroySelf();
    items.clear();
}

UI::IUIItem* CreateItem(std::vector<Engine::Ref<UI::IUIItem>>& items, UIItemType type, Engine::SceneObject* parent,
                        const MessageParameters& parameters, const UI::Window& owner, const char* field) {
    // Checked before Create, so a designer field left unset gives a log line that names it.
    if (!parent) {
        Engine::Log::Error(owner.Description() + ": no " + field + " to put the " + ToString(type) + " under", &owner);
        return nullptr;
    }
    UI::IUIItem* item = ExtensionMethods::Create(type, parent, parameters);
    // Only made items enter the list, so a failed creation leaves no empty entry.
    if (item) items.emplace_back(item);
    return item;
}

} // namespace Qorv::FlowWindows
