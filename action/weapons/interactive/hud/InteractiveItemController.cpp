/*
 * Keeps the two HUD counters in step with the use messages of the UI service. Reaction picks the
 * image and text of the kind used, and Use does the same work for both, ending in Show, which
 * tolerates a missing widget.
 */
#include "action/weapons/interactive/hud/InteractiveItemController.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "ui/items/ItemsFactory.h"

#include <string>

namespace Qorv::UI {

namespace {

const Engine::UI::Color Red(1.0f, 0.0f, 0.0f, 1.0f);
const Engine::UI::Color White(1.0f);

void Show(Engine::UI::Image* image, Engine::UI::Text* count, int value) {
    if (count) count->SetText(std::to_string(value));
    if (image) image->SetColor(value <= 0 ? Red : White);
}

} // namespace

std::string InteractiveItemController::Description() const { return "[InteractiveItemController] " + Name(); }

void InteractiveItemController::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    // The two calls link opposite directions: the one above lets this object hear the UI service,
    // this one makes the service a receiver of what this object sends.
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
}

void InteractiveItemController::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void InteractiveItemController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::GrenadesUse) Use(grenadeImage.Get(), grenadeCount.Get(), parameters);
    else if (message == Qorv::Message::TurretUse) Use(turretImage.Get(), turretCount.Get(), parameters);
}

void InteractiveItemController::Use(Engine::UI::Image* image, Engine::UI::Text* count, const MessageParameters& parameters) {
    // The index counts values of the requested type, not positions. For [3, 5, path, target] the
    // count is 3 and the seconds are int number 1, so 5; the timer is handed 5 as its first int.
    const int left = ExtensionMethods::Get<int>(parameters, 0);
    if (left <= 0) {
        Show(image, count, 0);
        return;
    }
    if (image) image->Owner()->SetActive(true);
    if (auto* target = ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0))
        ExtensionMethods::Create(UIItemType::InteractiveTimer, Owner(),
                                 {target, ExtensionMethods::Get<int>(parameters, 1),
                                  ExtensionMethods::Get<std::string>(parameters, 0)});
    // The count received still includes the item being used: 3 shows 2 in white, and 1 shows 0 in
    // red.
    Show(image, count, left - 1);
}

} // namespace Qorv::UI
