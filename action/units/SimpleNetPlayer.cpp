#include "action/units/SimpleNetPlayer.h"

#include "action/units/contracts/ISync.h"
#include "action/units/contracts/IUnitController.h"
#include "engine/SceneObject.h"

namespace Qorv {

IUnitController* SimpleNetPlayer::Controller() const {
    if (IUnitController* cached = controller.Get()) return cached;
    IUnitController* found = Owner() ? Owner()->GetComponent<IUnitController>() : nullptr;
    controller.Reset(found);
    return found;
}

ISync* SimpleNetPlayer::Sync() const {
    if (ISync* cached = sync.Get()) return cached;
    ISync* found = Owner() ? Owner()->GetComponent<ISync>() : nullptr;
    sync.Reset(found);
    return found;
}

bool SimpleNetPlayer::IsMine() const {
    IUnitController* unit = Controller();
    return unit && unit->IsMine();
}

bool SimpleNetPlayer::IsLocal() const {
    // A unit without a sync view plays on this device alone: read as remote, it never came back
    // after its death, since only local units respawn.
    ISync* view = Sync();
    return view ? view->IsLocal() : true;
}

int SimpleNetPlayer::PlayerID() const {
    // Only a sync already found counts: asking the number does not look for one.
    ISync* view = sync.Get();
    return view ? view->ViewID() : 0;
}

int SimpleNetPlayer::TeamID() const {
    ISync* view = Sync();
    return view ? view->Team() : singleTeam;
}

std::string SimpleNetPlayer::NickName() const {
    ISync* view = Sync();
    return view ? view->NickName() : std::string();
}

} // namespace Qorv
