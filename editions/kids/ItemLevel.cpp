/*
 * Holds the asset and location a mini-level panel was started with, reports its win and removes
 * it, with empty item callbacks that a derived panel overrides as its level needs.
 */
#include "editions/kids/ItemLevel.h"

#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/LevelObjectBase.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv::ZIVIDA {

void ItemLevel::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    levelObject.Reset(obj);
    location.Reset(locationData);
}

void ItemLevel::ItemClick(const std::string&, Engine::SceneObject*) {}
void ItemLevel::StartFinalMove(IDraggableObject*) {}
void ItemLevel::HideDraggable(IDraggableObject*) {}
void ItemLevel::OnError(const MessageParameters&) {}

void ItemLevel::Victory() {
    // The won type is stored before the message goes out: every listener already sees it won.
    if (DataLocation* data = location.Get()) data->OnLevelVictory(levelType);
    // Without a location nothing is stored, yet the message still goes out.
    if (IUI* ui = UI()) ui->Reaction(Message::Victory, MessageParameters(levelType));
}

// Destroys the owning object rather than this component alone, so the children under it go too.
void ItemLevel::DestroySelf() {
    if (Owner() && GetWorld()) GetWorld()->Destroy(Owner());
}

} // namespace Qorv::ZIVIDA
