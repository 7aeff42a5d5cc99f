/*
 * Carries a control's edit to the UI service. Init subscribes that service, and SendChanged
 * broadcasts the number with the option's type unless a CodeChange guard is alive. The derived
 * controls set type and fill their widget before they call Init.
 */
#include "ui/options/ItemOptionElement.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv::UI {

void ItemOptionElement::Init() {
    UIBase::Init();
    AddSubscriber(ExtensionsBase::Exists(Qorv::StaticType::UI) ? ExtensionsBase::Instance(Qorv::StaticType::UI)
                                                                : nullptr);
}

void ItemOptionElement::Move(int) {}

void ItemOptionElement::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

std::string ItemOptionElement::Description() const { return std::string("[") + ClassName() + "] " + Name(); }

void ItemOptionElement::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void ItemOptionElement::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        Engine::Log::Info("[ItemOptionElement] subscribers is null in addSubscriber!!!", this);
        return;
    }
    subscribers.Add(subscriber);
}

void ItemOptionElement::SendChanged(float value) {
    // The flag is up while a CodeChange lives; without this test a value written by code would go
    // out as a player's edit.
    if (changingByCode) return;
    Event(Qorv::Message::OptionChanged, {value, type});
}

} // namespace Qorv::UI
