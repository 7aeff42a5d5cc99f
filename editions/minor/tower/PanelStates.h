#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/prices/IPrice.h"
#include "ui/UIBase.h"
#include "ui/pages/Window.h"

#include <cstdint>
#include <string>

namespace Qorv {
class DataLong;
class DataResource;
class IPrice;
}

namespace Qorv::ZINDLE {

/// The round's points, the best points and the gold, each pulsed (to 1.3 and back in 0.05 s) when
/// it changes. The round keeps the points in curPintsLongsId and bestPintsLongsId.
/// Designer fields after UIBase's: "curPoints", "bestPoints", "goldAmount", "curPintsLongsId"
/// ("longs.score"), "bestPintsLongsId" ("longs.score.best"), "resourceGoldId" ("resources.gold").
class PanelStates : public UI::UIBase {
public:
    Engine::Ref<Engine::UI::Text> curPoints;
    Engine::Ref<Engine::UI::Text> bestPoints;
    Engine::Ref<Engine::UI::Text> goldAmount;
    std::string curPintsLongsId = "longs.score";
    std::string bestPintsLongsId = "longs.score.best";
    std::string resourceGoldId = "resources.gold";

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, curPoints);
        QORV_FIELD(v, bestPoints);
        QORV_FIELD(v, goldAmount);
        QORV_FIELD(v, curPintsLongsId);
        QORV_FIELD(v, bestPintsLongsId);
        QORV_FIELD(v, resourceGoldId);
    }

    void UpdateCurrent();
    void UpdateBest();
    void UpdateGold();

protected:
    void OnStarted() override;
    void OnEnabled() override;

private:
    // The records are looked up until found (the panel may start before the profile has loaded).
    void Lookups();

    Engine::Ref<DataLong> curPointsData;
    Engine::Ref<DataLong> bestPointsData;
    Engine::Ref<DataResource> goldAmountData;
    Engine::Connection currentWatch;
    Engine::Connection bestWatch;
    Engine::Connection goldWatch;
};

} // namespace Qorv::ZINDLE
