#pragma once

#include "editions/idle_merge/track/TrackPanelBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

class DataSlots;
class ItemSpawnTessarks;

/// The lane indicators of the track: one per lane (added as the lane count grows, never taken
/// away), the first ones on for the ships sailing, and the text "<sailing>/<lanes>" ("1/2"). It
/// follows every change of the board (see TrackPanelBase); the text is written when either number
/// changed.
///
/// Designer fields after UIBase's: "info" (the text), "spawnsRoot" (the parent of the
/// indicators).
class PanelSpawns : public TrackPanelBase {
public:
    Engine::Ref<Engine::UI::Text> info;
    Engine::Ref<Engine::SceneObject> spawnsRoot;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, info);
        QORV_FIELD(v, spawnsRoot);
    }

    /// The indicators in creation order.
    std::vector<ItemSpawnTessarks*> Spawns() const;
    /// The numbers the text was last written with (0 before).
    int64_t LastBusy() const { return lastBusy; }
    int64_t LastMax() const { return lastMax; }
    /// Adds the indicators the lane count asks for, switches on one per sailing ship and writes
    /// the text.
    void UpdateSpawns();

protected:
    const char* PanelName() const override { return "PanelSpawns"; }
    /// UpdateSpawns.
    void OnBoardChanged() override { UpdateSpawns(); }

private:
    std::vector<Engine::Ref<ItemSpawnTessarks>> spawns;
    int64_t lastBusy = 0;
    int64_t lastMax = 0;
};

} // namespace Qorv
