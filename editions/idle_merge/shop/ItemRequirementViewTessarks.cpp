/*
 * Shows the ship level that a row still waits for. Initialize names the object after the ship and
 * sets the picture, then hands over to UpdateItem, which stores the requirement and writes its
 * level. UpdateItem can also be called alone with another requirement, and then touches only the
 * level text.
 */
#include "editions/idle_merge/shop/ItemRequirementViewTessarks.h"

#include "data/contracts/IReferenceUnit.h"
#include "data/reference/IReference.h"
#include "data/requirements/RequirementUnitLevel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

void ItemRequirementViewTessarks::Initialize(const MessageParameters& parameters) {
    auto* value = ExtensionMethods::Get<RequirementUnitLevel*>(parameters, 0);
    // Stored before the null test, so a badge initialized without a requirement drops the one it
    // held.
    requirement.Reset(value);
    if (!value) return;
    if (auto* ship = dynamic_cast<IReference*>(value->ReferenceUnit())) {
        Owner()->SetName(std::string(ToString(ItemType())) + "[" + ship->Id() + "]");
        UI::ShowPicture(*this, unitIcon.Get(), value->Icon());
    }
    UpdateItem(value);
}

void ItemRequirementViewTessarks::UpdateItem(RequirementUnitLevel* value) {
    requirement.Reset(value);
    if (value) SetValue(std::to_string(value->UnitLevel()));
}

void ItemRequirementViewTessarks::SetValue(const std::string& text) {
    if (Engine::UI::Text* label = levelText.Get()) label->SetText(text);
}

void ItemRequirementViewTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv
