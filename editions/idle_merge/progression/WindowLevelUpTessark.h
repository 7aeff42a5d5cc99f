#pragma once

#include "core/bus/MessageParameters.h"
#include "editions/idle_merge/player/RewardsInterval.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Qorv {

class IRank;
class ReferencePrices;

/// The level-up window (page LevelUp, queued by the rank service with the new rank): the new
/// level, one row per resource, board-slot or track-lane reward of the rank (the rank service has
/// paid them; the window only shows them), and a bar from one gem-rewarding rank to the next.
///
/// The bars: the designer ranks by level, rank 1 starting the first; each rank with a gem reward
/// is the next step of the bar, three steps to a bar, the third starting the next bar. The bar
/// shown is the first whose start and last step hold the player's level (the last bar when none
/// does), filled a third per step reached, in proportion between steps.
///
/// Designer fields after Window's: "buttonExit", "txtUserLevel", "cntAwardItems",
/// "imgExperienceProgress" (a filled image), "txtStartLevel", "txtFirstStepLevel", "objGotText1",
/// "txtSecondStepLevel", "objGotText2", "txtThirdStepLevel", "objGotText3", "imgFirstStepLevel",
/// "imgSecondStepLevel", "imgThirdStepLevel".
class WindowLevelUpTessark : public UI::Window {
public:
    using Intervals = std::vector<std::pair<glm::vec4, RewardsInterval>>;

    Engine::Ref<Engine::UI::Button> buttonExit;
    Engine::Ref<Engine::UI::Text> txtUserLevel;
    Engine::Ref<Engine::SceneObject> cntAwardItems;
    Engine::Ref<Engine::UI::Image> imgExperienceProgress;
    Engine::Ref<Engine::UI::Text> txtStartLevel;
    Engine::Ref<Engine::UI::Text> txtFirstStepLevel;
    Engine::Ref<Engine::SceneObject> objGotText1;
    Engine::Ref<Engine::UI::Text> txtSecondStepLevel;
    Engine::Ref<Engine::SceneObject> objGotText2;
    Engine::Ref<Engine::UI::Text> txtThirdStepLevel;
    Engine::Ref<Engine::SceneObject> objGotText3;
    Engine::Ref<Engine::UI::Image> imgFirstStepLevel;
    Engine::Ref<Engine::UI::Image> imgSecondStepLevel;
    Engine::Ref<Engine::UI::Image> imgThirdStepLevel;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, buttonExit);
        QORV_FIELD(v, txtUserLevel);
        QORV_FIELD(v, cntAwardItems);
        QORV_FIELD(v, imgExperienceProgress);
        QORV_FIELD(v, txtStartLevel);
        QORV_FIELD(v, txtFirstStepLevel);
        QORV_FIELD(v, objGotText1);
        QORV_FIELD(v, txtSecondStepLevel);
        QORV_FIELD(v, objGotText2);
        QORV_FIELD(v, txtThirdStepLevel);
        QORV_FIELD(v, objGotText3);
        QORV_FIELD(v, imgFirstStepLevel);
        QORV_FIELD(v, imgSecondStepLevel);
        QORV_FIELD(v, imgThirdStepLevel);
    }

    std::string Description() const override;
    /// The base after-show, then UpdateInfo with the payload's rank.
    void AfterShow(const MessageParameters& parameters) override;

    /// Shows rank (see the class); without a rank the window keeps what it shows.
    void UpdateInfo(IRank* rank);
    /// The reward rows of the shown rank, made again.
    void UpdateRewards();
    /// The bar for rank's level (nothing without the bar's image).
    void UpdateProgressImage(IRank* rank);
    /// The bar for level, or nullptr when there are no bars.
    const RewardsInterval* GetCurrentInterval(int64_t level) const;

    /// The bars of ranks (any order): the rule of the class.
    static Intervals BuildIntervals(std::vector<IRank*> ranks);
    /// The bar for level among intervals, or nullptr when there are none.
    static const RewardsInterval* ChooseInterval(const Intervals& intervals, int64_t level);
    /// How full interval's bar is at level, 0 to 1 (0 without an interval, 1 without a first step).
    static float GetFillAmount(const RewardsInterval* interval, int64_t level);
    /// (current - begin) / (end - begin); a step of no width counts as reached at its end.
    static float GetIntervalPercent(double begin, double current, double end);
    /// value held to [0, 1].
    static float NormalizeValue(float value);

    /// The rank shown, or nullptr.
    IRank* Rank() const { return rank.Get(); }
    const Intervals& RewardIntervals() const { return rewardIntervals; }
    /// The reward rows, in order.
    std::vector<UI::IUIItem*> RewardItems() const;

private:
    Engine::Ref<IRank> rank;
    std::vector<Engine::Ref<UI::IUIItem>> rewardItems;
    Intervals rewardIntervals;
    bool intervalsBuilt = false;
    // The shown rank's updates redraw the progress; the window leaves them when it goes.
    Engine::Connection rankUpdates;
};

} // namespace Qorv
