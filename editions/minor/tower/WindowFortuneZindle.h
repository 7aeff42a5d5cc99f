#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/pages/Window.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {
class DataResource;
class DataRoulette;
class DataUnitsZindle;
class IPrice;
class ReferenceRewardWeight;
}

namespace Qorv::MABBEX {

/// The fortune wheel: a ring of sector toggles, one per reward of the roulette rouletteId, aimed
/// before each show at skins the player does not own. A spin is paid in gold when it starts (a
/// spin that cannot be paid does not start); the reward is drawn by weight, the lit sector runs
/// round the ring, speeds up to maxRotationSpeed, runs at full speed for at least 3 s, slows down
/// and creeps at 0.7 sectors a second onto the drawn reward's sector; the reward is paid and the
/// congratulation page [Congratulation, Roulette, reward] follows. While idle the sectors blink in
/// alternation every second.
///
/// Designer data that cannot spin is refused with one error line, before anything is paid: no
/// sectors, fewer sector toggles than rewards, or an acceleration of 0 or less (the speed would
/// never change).
///
/// Designer fields after Window's: "closeButton", "startFortune", "rollCostText", "sectorToggles",
/// "sectorIcons", "rollInInfoPlace", "rollInAmountText", "rouletteId" ("roulettes.main"),
/// "resourceGoldId" ("resources.gold"), "maxRotationSpeed" (20), "acceleration" (1).
class WindowFortuneZindle : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Button> startFortune;
    Engine::Ref<Engine::UI::Text> rollCostText;
    std::vector<Engine::Ref<Engine::UI::Toggle>> sectorToggles;
    std::vector<Engine::Ref<Engine::UI::Image>> sectorIcons;
    Engine::Ref<Engine::SceneObject> rollInInfoPlace;
    Engine::Ref<Engine::UI::Text> rollInAmountText;
    std::string rouletteId = "roulettes.main";
    std::string resourceGoldId = "resources.gold";
    float maxRotationSpeed = 20.0f;
    float acceleration = 1.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, closeButton);
        QORV_FIELD(v, startFortune);
        QORV_FIELD(v, rollCostText);
        QORV_FIELD(v, sectorToggles);
        QORV_FIELD(v, sectorIcons);
        QORV_FIELD(v, rollInInfoPlace);
        QORV_FIELD(v, rollInAmountText);
        QORV_FIELD(v, rouletteId);
        QORV_FIELD(v, resourceGoldId);
        QORV_FIELD(v, maxRotationSpeed);
        QORV_FIELD(v, acceleration);
    }

    /// What a spin did, for the screens and tests that follow it.
    struct SpinTrace {
        /// Seconds spent at full speed.
        double fullSpeedSeconds = 0.0;
        /// The speed at each step, in order.
        std::vector<float> stepSpeeds;
        /// The sector lit when slowing down began.
        int reducePosition = -1;
    };

    std::string Description() const override { return "[WindowFortuneZindle] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;

    /// Back to the page to return to.
    void OnCloseClick();
    /// Pays the spin and starts it (see the class); nothing while a spin runs.
    void OnStartRotation();
    /// The lit sector moves one on, round the ring.
    void SelectNextSector();
    /// Aims the roulette's rewards at skins not owned.
    void FillRoulettePage();
    /// The sector pictures, the blink and the price state.
    void UpdateInfo();

    bool Spinning() const { return spinning; }
    int CurentSector() const { return curentSector; }
    /// The sector of a reward, -1 when it has none.
    int SectorOf(const IPrice* reward) const;
    /// The reward of the last spin, or nullptr.
    ReferenceRewardWeight* LastReward() const { return lastReward.get(); }
    const SpinTrace& LastSpin() const { return trace; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static Engine::Routine Spin(Engine::Ref<WindowFortuneZindle> self);
    static Engine::Routine SpinWait(Engine::Ref<WindowFortuneZindle> self);
    void RestartWaiter();
    void Blink();
    void SetButtonsInteractable(bool value);
    void Watch();
    // The records, once the profile has loaded them.
    void Lookups();
    bool CanSpin();
    // One frame of a stepping phase: a step once 1 / speed seconds have passed.
    bool Advance(float speed, double dt);

    Engine::Ref<DataRoulette> dataRoulette;
    Engine::Ref<DataResource> dataGold;
    Engine::Ref<DataUnitsZindle> allUnits;
    Engine::Connection rouletteWatch;
    Engine::Connection goldWatch;
    std::map<const IPrice*, int> rewards;
    bool rewardsLogged = false;
    bool refusalLogged = false;
    bool spinning = false;
    int curentSector = 0;
    double deltaForStep = 0.0;
    std::shared_ptr<ReferenceRewardWeight> lastReward;
    SpinTrace trace;
    Engine::RoutineHandle spin;
    Engine::RoutineHandle wait;
};

} // namespace Qorv::MABBEX
