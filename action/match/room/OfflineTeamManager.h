#pragma once

#include "action/units/contracts/ITeamManager.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"

#include <vector>

namespace Qorv {

/// The team service of the offline room (StaticType::TeamManager): the colour of each team, by
/// team number. A team the list has no colour for (a number from the network or a designer
/// record) logs one error line and gets white. Designer field: "colors" (team 0 red, team 1 blue).
class OfflineTeamManager : public StaticBehaviour, public ITeamManager {
public:
    std::vector<Engine::UI::Color> colors{{1.0f, 0.25f, 0.2f, 1.0f}, {0.2f, 0.45f, 1.0f, 1.0f}};

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, colors); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::TeamManager; }
    Engine::UI::Color GetColor(int team) const override;
};

} // namespace Qorv
