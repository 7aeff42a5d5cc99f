#pragma once

// The panels shown during the round of the tower-building edition: the score panel, the combo,
// the new best and the bonus.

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

/// The combo: shows the int of its page for showTime seconds, counting down once a second.
/// Designer fields after Window's: "comboValueText", "showTime" (9).
class PanelCombo : public UI::Window {
public:
    Engine::Ref<Engine::UI::Text> comboValueText;
    int32_t showTime = 9;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, comboValueText);
        QORV_FIELD(v, showTime);
    }

    void AfterShow(const MessageParameters& parameters) override;
    /// Writes the combo and restarts the countdown.
    void UpdateData();
    int32_t Counter() const { return counter; }
    int32_t ComboValue() const { return comboValue; }

private:
    static Engine::Routine Wait(Engine::Ref<PanelCombo> self);

    int32_t counter = 0;
    int32_t comboValue = 0;
    Engine::RoutineHandle countdown;
};

/// The new best: the caption blinks red and white every 0.4 s; the panel closes after
/// defaultShowTime seconds.
/// Designer fields after Window's: "captionLabel", "defaultShowTime" (3).
class PanelNewTop : public UI::Window {
public:
    Engine::Ref<Engine::UI::Text> captionLabel;
    int32_t defaultShowTime = 3;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, captionLabel);
        QORV_FIELD(v, defaultShowTime);
    }

    void AfterShow(const MessageParameters& parameters) override;
    void UpdateData() { Close(static_cast<float>(defaultShowTime)); }

protected:
    void OnEnabled() override;

private:
    static Engine::Routine Blinker(Engine::Ref<PanelNewTop> self);
};

/// The bonus: the icon and name of the bonus price of its page for showTime seconds; a further
/// bonus page while it shows replaces the bonus and restarts the time.
/// Designer fields after Window's: "bonusIcon", "bonusName", "showTime" (2).
class PanelBonusItem : public UI::Window {
public:
    Engine::Ref<Engine::UI::Image> bonusIcon;
    Engine::Ref<Engine::UI::Text> bonusName;
    int32_t showTime = 2;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, bonusIcon);
        QORV_FIELD(v, bonusName);
        QORV_FIELD(v, showTime);
    }

    void AfterShow(const MessageParameters& parameters) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void UpdateData();
    IPrice* Reward() const { return reward.Get(); }

private:
    Engine::Ref<IPrice> reward;
};

} // namespace Qorv::ZINDLE
