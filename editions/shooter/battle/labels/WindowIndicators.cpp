/*
 * Creates the battle's floating items in answer to messages and keeps track of them. Hit makes a
 * damage number and HighlighlerCreated a unit's label; both results go through Made into the list
 * `made`, which holds Refs, so an item that goes by itself leaves only an empty entry. SetPage
 * makes DropOrphans clear away the items that have lost their target.
 */
#include "editions/shooter/battle/labels/WindowIndicators.h"

#include "action/weapons/contracts/IDamageHandler.h"
#include "action/weapons/contracts/IHighlightable.h"
#include "core/contracts/IMainCamera.h"
#include "engine/SceneObject.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv::UI {

// The service is asked only while the Ref is empty, so a camera that went is looked up again at
// the next call. The result can still be null.
Engine::Camera* WindowIndicators::Camera() {
    if (!camera.Get())
        if (IMainCamera* service = MainCamera()) camera.Reset(service->Camera());
    return camera.Get();
}

void WindowIndicators::Made(IUIItem* item) {
    // The numbers go by themselves: the list keeps only the items still there.
    std::erase_if(made, [](const Engine::Ref<ItemContext>& held) { return !held.Get(); });
    // A null item, or one that is not an ItemContext, fails the cast and is not tracked.
    if (auto* context = dynamic_cast<ItemContext*>(item)) made.emplace_back(context);
}

void WindowIndicators::DropOrphans() {
    for (const Engine::Ref<ItemContext>& held : made) {
        ItemContext* context = held.Get();
        // An item already being destroyed can still be reached through its Ref; skipping it avoids
        // a second DestroySelf.
        if (!context || context->Target() || context->IsDestroying()) continue;
        if (auto* item = dynamic_cast<IUIItem*>(context)) item->DestroySelf();
    }
    // Erasing waits until the loop is over, since erasing inside it would invalidate its
    // iterators. Items destroyed just above may still resolve, hence the second test.
    std::erase_if(made, [](const Engine::Ref<ItemContext>& held) { return !held.Get() || held.Get()->IsDestroying(); });
}

void WindowIndicators::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message == Qorv::Message::SetPage) {
        DropOrphans();
        return;
    }
    if (message == Qorv::Message::Hit) {
        const glm::vec3 point = ExtensionMethods::Get<glm::vec3>(parameters, 0);
        const float damage = ExtensionMethods::Get<float>(parameters, 0);
        Engine::SceneObject* hit = ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0);
        // Damage::Initialize takes these values by type: camera, hit point, damage and target. The
        // item goes under `root` if there is one, else under the window's own object.
        Made(ExtensionMethods::Create(UIItemType::ItemDamageContext, root.Get() ? root.Get() : Owner(),
                                      {static_cast<Engine::Object*>(Camera()), point, damage, hit}));
        return;
    }
    if (message == Qorv::Message::HighlighlerCreated) {
        auto* highlightable = ExtensionMethods::Get<IHighlightable*>(parameters, 0);
        auto* handler = ExtensionMethods::Get<IDamageHandler*>(parameters, 0);
        // Labels go under the window's own object, not under `root`. The casts turn the interfaces
        // into engine objects for the parameter list, and a null stays null.
        Made(ExtensionMethods::Create(UIItemType::ItemLoginContext, Owner(),
                                      {dynamic_cast<Engine::Object*>(highlightable), ExtensionMethods::Get<bool>(parameters, 0),
                                       dynamic_cast<Engine::Object*>(handler)}));
    }
}

} // namespace Qorv::UI
