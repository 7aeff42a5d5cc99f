/*
 * Keeps the location it is given and passes a bonus victory to it and then to the UI, so InitLevel
 * has to run before Victory for the location to hear of the win.
 */
#include "editions/kids/levels/ItemLevelMaze.h"

#include "editions/kids/levels/MazePoint.h"

#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "editions/kids/LevelObjectBase.h"

namespace Qorv::ZIVIDA {

void ItemLevelMaze::InitLevel(LevelObjectBase*, DataLocation* locationData) {
    Engine::Log::Info("LevelMaze: " + Name(), this);
    location.Reset(locationData);
}

void ItemLevelMaze::OnFrame() {
    if (!drag) return;
    Engine::Log::Info("*", this);
    MazePoint* point = currentPoint.Get();
    // A missing point, or a point without a line, skips the fill.
    if (Engine::UI::Image* line = point ? point->FilledLine() : nullptr) line->SetFillAmount(0.5f);
}

void ItemLevelMaze::Victory() {
    if (DataLocation* data = location.Get()) data->OnLevelVictory(LevelType::Bonus);
    if (IUI* ui = UI()) ui->Reaction(Message::Victory, MessageParameters(LevelType::Bonus));
}

void ItemLevelMaze::DestroySelf() {
    // Takes down the whole owning object, not just this component.
    if (Owner() && GetWorld()) GetWorld()->Destroy(Owner());
}

} // namespace Qorv::ZIVIDA
