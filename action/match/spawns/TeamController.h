#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <vector>

namespace Qorv {

class ITeam;

/// Gives one team number to every team-aware part (ITeam) of its object and the objects below it:
/// its designer "team" when it starts, and any number SetTeam is given later. The parts are looked
/// up once, at the first SetTeam; parts added later are not met.
class TeamController : public SceneBehaviourBase {
public:
    int team = 0;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, team); }

    void SetTeam(int value);
    int Team() const { return team; }

protected:
    void OnStarted() override { SetTeam(team); }

private:
    std::vector<Engine::Ref<ITeam>> teams;
    bool found = false;
};

} // namespace Qorv
