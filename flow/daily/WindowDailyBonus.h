#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv {
class DataLong;
class DataRewardCounter;
}

namespace Qorv::UI {

/// The daily bonus of the shipped game (its page is designer data, DailyBonus): one day item
/// (ItemDailyBonus) per reward of the cycle dataRewardCounterId, the position and the count, and a
/// "get" button that takes the reward at the position (the cycle moves on, back to the first after
/// the last), pays it and closes the window after closeDelay seconds.
///
/// The window can be opened at any time to look at the days; it pays only a bonus that is due:
/// the player's long record dataPendingId above 0, which the daily bonus controller sets when it
/// decides the page and this window clears when it pays. A due bonus is never lost: leaving the
/// window in any other way (the close button, the back key, another page) pays it too; the
/// start-up hide does not. Without that id (empty) the window object pays once, at the button.
///
/// Designer fields after Window's: "root", "buttonGet", "text", "textNext",
/// "dataRewardCounterId" ("rewards.counter.daily"), "dataPendingId" (empty), "closeDelay" (0.2).
class WindowDailyBonus : public Window {
public:
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::UI::Button> buttonGet;
    Engine::Ref<Engine::UI::Text> text;
    /// Shown while no bonus is due.
    Engine::Ref<Engine::SceneObject> textNext;
    std::string dataRewardCounterId = "rewards.counter.daily";
    std::string dataPendingId;
    float closeDelay = 0.2f;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, root);
        QORV_FIELD(v, buttonGet);
        QORV_FIELD(v, text);
        QORV_FIELD(v, textNext);
        QORV_FIELD(v, dataRewardCounterId);
        QORV_FIELD(v, dataPendingId);
        QORV_FIELD(v, closeDelay);
    }

    /// "[WindowDailyBonus] " + the object's name.
    std::string Description() const override;
    /// The base; the day items (made at the first showing, redrawn after), the texts and the
    /// button.
    void AfterShow(const MessageParameters& parameters) override;
    /// The base; a due bonus not taken yet is paid (not at the start-up hide).
    void AfterHide(const MessageParameters& parameters) override;

    /// Whether a bonus is due now.
    bool Due();
    /// Takes and pays the due bonus (nothing when none is due): the day item at the position
    /// shows as taken, the reward at the position is paid, the record of the due bonus cleared.
    /// True when a reward was paid.
    bool Collect();
    /// Collect, then the window closes after closeDelay seconds.
    void OnGetClick();

    const std::vector<Engine::Ref<IUIItem>>& Items() const { return items; }
    DataRewardCounter* Counter();

protected:
    /// The get button: the press tween, then OnGetClick.
    void OnCreated() override;

private:
    void Redraw();
    DataLong* Pending();

    Engine::Ref<DataRewardCounter> counter;
    std::vector<Engine::Ref<IUIItem>> items;
    // Without a record of the due bonus: whether this window paid already.
    bool collectedOnce = false;
};

} // namespace Qorv::UI
