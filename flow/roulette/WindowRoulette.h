#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {
class DataRoulette;
class IPrice;
class ReferenceRewardWeight;
}

namespace Qorv::UI {

/// The roulette (its page is designer data, Roulette): a wheel of weighted rewards spun for a
/// watched video (free spins that accrue by a timer up to a maximum) or for the gem price. The
/// wheel speeds up to rotationSpeed, turns for 2 to 3 seconds, picks the reward by weight, turns on
/// until that reward's place stands at the pointer (its world angle within 0 to 10 degrees), snaps
/// onto it, pays it once and asks for the congratulation page [CongratulationRoulette, Roulette,
/// reward]. While a spin runs both buttons do nothing and the window neither shows nor hides.
///
/// Designer data that cannot spin is refused with one error line, before anything is paid: a
/// number of reward places other than the number of rewards, a rotationSpeed or acceleration of 0
/// or less (the speed-up would never end). The stop search also ends when the place passes the
/// pointer within one frame's step, so a fast wheel cannot turn past it for ever.
///
/// Designer fields after Window's: "buttonExit", "adsButton", "priceButton", "priceAdsPlacement",
/// "pricePlacement", "rewardPlaces", "rewardsRoot", "rouletteId" ("roulettes.main"), "textTimer",
/// "textCount", "rotationSpeed" (30, degrees a second), "acceleration" (10, degrees a second a
/// second).
class WindowRoulette : public Window {
public:
    /// Degrees from the pointer within which a reward's place stops the wheel.
    static constexpr float StopAngle = 10.0f;

    Engine::Ref<Engine::UI::Button> buttonExit;
    Engine::Ref<Engine::UI::Button> adsButton;
    Engine::Ref<Engine::UI::Button> priceButton;
    Engine::Ref<Engine::SceneObject> priceAdsPlacement;
    Engine::Ref<Engine::SceneObject> pricePlacement;
    std::vector<Engine::Ref<Engine::SceneObject>> rewardPlaces;
    Engine::Ref<Engine::SceneObject> rewardsRoot;
    std::string rouletteId = "roulettes.main";
    Engine::Ref<Engine::UI::Text> textTimer;
    Engine::Ref<Engine::UI::Text> textCount;
    float rotationSpeed = 30.0f;
    float acceleration = 10.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, buttonExit);
        QORV_FIELD(v, adsButton);
        QORV_FIELD(v, priceButton);
        QORV_FIELD(v, priceAdsPlacement);
        QORV_FIELD(v, pricePlacement);
        QORV_FIELD(v, rewardPlaces);
        QORV_FIELD(v, rewardsRoot);
        QORV_FIELD(v, rouletteId);
        QORV_FIELD(v, textTimer);
        QORV_FIELD(v, textCount);
        QORV_FIELD(v, rotationSpeed);
        QORV_FIELD(v, acceleration);
    }

    /// "[WindowRoulette] " + the object's name.
    std::string Description() const override;
    /// Ignored while a spin runs; otherwise the base.
    void Show(bool show, const MessageParameters& parameters) override;
    /// The base, UpdateInfo, then UpdateTimer once a second while the window is shown.
    void AfterShow(const MessageParameters& parameters) override;

    /// The price views made again, UpdateTimer, and once per window the reward items (one
    /// ItemSpin per reward under its place).
    void UpdateInfo();
    /// The free spins available (accrued by the timer): the timer text only at 0, the count as
    /// "x/max", the video button usable from 1 on.
    /// The video offer's button: it takes presses only while the game has an ads service.
    Engine::UI::Button* AdsButton() const { return adsButton.Get(); }
    void UpdateTimer();

    /// The press tween, then AfterTweenADS / AfterTweenPrice.
    void OnAdsButtonClick();
    void OnPriceButtonClick();
    /// A spin for a video: nothing while spinning; when no video starts, the error "Can't ads
    /// bonus: {0}" (placement id) and the missing-video warning.
    void AfterTweenADS();
    /// A watched video starts the spin.
    void AfterADS(bool result);
    /// A spin for the price: nothing while spinning; paid, the spin starts; not paid, the error
    /// "Can't buy bonus: {0}" (the roulette's id).
    void AfterTweenPrice();
    /// Does nothing.
    void GetRandomUnits() {}

    /// True while a spin runs.
    bool Spinning() const { return spin.IsRunning(); }
    /// Whether the designer data can spin (see the class); the first refusal is logged.
    bool CanSpin();
    DataRoulette* Roulette();
    /// The reward that the last finished spin paid, or nullptr.
    ReferenceRewardWeight* LastReward() const { return lastReward.get(); }
    /// The place of a reward, or nullptr.
    Engine::SceneObject* PlaceOf(const IPrice* reward) const;
    /// The world z angle of an object, 0 to 360 degrees.
    static float WorldAngle(const Engine::SceneObject& object);

protected:
    void OnCreated() override;

private:
    static Engine::Routine Timer(Engine::Ref<WindowRoulette> self);
    static Engine::Routine Spin(Engine::Ref<WindowRoulette> self);
    void StartSpin();
    // The wheel's z angle set, its x and y kept.
    void SetWheelAngle(float z);
    // The picked reward's payout, once, and the congratulation page.
    void Payout(const std::shared_ptr<ReferenceRewardWeight>& reward);

    Engine::Ref<DataRoulette> dataRoulette;
    std::map<const IPrice*, Engine::Ref<Engine::SceneObject>> rewards;
    std::vector<Engine::Ref<IUIItem>> prices;
    std::vector<Engine::Ref<IUIItem>> sectors;
    Engine::RoutineHandle spin;
    Engine::RoutineHandle timer;
    std::shared_ptr<ReferenceRewardWeight> lastReward;
    bool sectorsMade = false;
    bool refusalLogged = false;
    glm::vec3 wheelEuler{0.0f};
};

} // namespace Qorv::UI
