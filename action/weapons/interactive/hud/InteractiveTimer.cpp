/*
 * Runs a countdown item from its creation parameters to its removal. Initialize reads the
 * parameters, places the item and starts the Countdown coroutine, which shares the timer field
 * with Show and removes the item at the end. Losing the target ends in the same DestroySelf, so
 * the coroutine has to cope with its item vanishing while it waits.
 */
#include "action/weapons/interactive/hud/InteractiveTimer.h"

#include "content/SpriteAsset.h"
#include "core/contracts/IResourcesLoader.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Qorv::UI {

void InteractiveTimer::Move(int) {
    Engine::Log::Warning("[InteractiveTimer] a countdown cannot be reordered in a list", this);
}

void InteractiveTimer::Initialize(const MessageParameters& parameters) {
    timer = ExtensionMethods::Get<int>(parameters, 0);
    Engine::SceneObject* followed = ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0);
    const std::string iconPath = ExtensionMethods::Get<std::string>(parameters, 0);
    localOffset = glm::vec3(0.0f);
    if (followed) {
        FindViewAndScaler(true);
        glm::vec2 at;
        // The point is used only when ToCanvas succeeds; otherwise the item keeps the position it
        // had.
        if (ToCanvas(followed->Position(), at)) PlaceAt(at);
    }
    SetTarget(followed);
    // The picture already set stays when the path is empty, the loader is missing or the sprite
    // fails to load.
    if (Engine::UI::Image* caption = captionImage.Get(); caption && !iconPath.empty())
        if (IResourcesLoader* loader = ResourcesLoader())
            if (auto* icon = loader->Load<SpriteAsset>(iconPath)) caption->SetSprite(icon->Sprite());
    Engine::Log::Info("[InteractiveTimer] Instantiated ", this);
    // An item that is inactive in the hierarchy at this moment gets no countdown from this call.
    if (Owner()->ActiveInHierarchy()) countdown = StartRoutine(Countdown(Engine::Ref<InteractiveTimer>(this)));
}

void InteractiveTimer::Show() {
    if (Engine::UI::Text* text = timerText.Get()) text->SetText(std::to_string(timer));
}

// Static, with a Ref in place of this, so that the coroutine can tell when its item has gone. The
// pointer is fetched again after the wait because the item may be destroyed meanwhile. Starting
// from 3 it shows 3, 2 and 1 and removes the item after about three seconds; a start of 0 still
// shows for one second.
Engine::Routine InteractiveTimer::Countdown(Engine::Ref<InteractiveTimer> self) {
    for (;;) {
        InteractiveTimer* item = self.Get();
        if (!item) co_return;
        item->Show();
        co_await Engine::WaitSeconds{1.0};
        if (!(item = self.Get())) co_return;
        --item->timer;
        if (item->timer <= 0) {
            item->DestroySelf();
            co_return;
        }
        const glm::vec2 at = item->Position();
        Engine::Log::Info("[InteractiveTimer] timer counter value " + std::to_string(item->timer) + " and Transform (" +
                              std::to_string(at.x) + ", " + std::to_string(at.y) + ")",
                          item);
    }
}

void InteractiveTimer::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv::UI
