#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <optional>
#include <string>
#include <vector>

namespace Qorv {
class DataRewardCounter;
class DataResource;
namespace MABBEX {
class ItemDailyBonusMabbex;
}
} // namespace Qorv

namespace Qorv::UI {

/// The follower edition's daily bonus (meant for Page::DailyBonus): one day item
/// (ItemDailyBonusMabbex) per reward of the sequence dataRewardCounterId, the position out of the
/// count, and a "get" button that takes the reward at the position (the sequence moves on, back to
/// the first after the last), pays it and closes the window 0.2 seconds later.
///
/// The button is pressable once per day: the daily bonus controller stamps the time resource
/// dataTimeId when it decides a new day's page, and the window lets the player take a day when it
/// has taken none yet or the stamp moved on since its last one, so a run that lasts into the next
/// day can take that day too. Without the time resource, once per window.
///
/// Designer fields after Window's: "root", "slider", "text", "buttonGet" (each but root may be
/// absent), "dataRewardCounterId" ("rewards.counter.daily"), "dataTimeId" ("resources.time.daily").
class WindowDailyBonusCommon : public Window {
public:
    /// Seconds from the collection to the close.
    static constexpr float CloseSeconds = 0.2f;

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<Engine::UI::Button> buttonGet;
    std::string dataRewardCounterId = "rewards.counter.daily";
    std::string dataTimeId = "resources.time.daily";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, root);
        QORV_FIELD(v, slider);
        QORV_FIELD(v, text);
        QORV_FIELD(v, buttonGet);
        QORV_FIELD(v, dataRewardCounterId);
        QORV_FIELD(v, dataTimeId);
    }

    std::string Description() const override { return "[WindowDailyBonusCommon] " + Name(); }
    /// The base; the day items (made at the first showing, refreshed after), the texts and the
    /// button.
    void AfterShow(const MessageParameters& parameters) override;
    /// Takes today's reward (see the class); nothing when the day is taken already.
    void Collect();

    /// Whether a day can be taken now.
    bool Due();
    const std::vector<Engine::Ref<MABBEX::ItemDailyBonusMabbex>>& Items() const { return items; }

protected:
    void OnCreated() override;

private:
    DataRewardCounter* Counter();
    DataResource* Stamp();
    void Redraw();

    Engine::Ref<DataRewardCounter> rewardCounter;
    std::vector<Engine::Ref<MABBEX::ItemDailyBonusMabbex>> items;
    // The stamp of the day last taken by this window; unset until it takes one.
    std::optional<double> takenStamp;
};

} // namespace Qorv::UI
