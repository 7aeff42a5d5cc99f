#pragma once

#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/RateUsHelperBrastoke.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class DataLong;
}

namespace Qorv::MABBEX {

/// The base page's window, between rounds: it shows the holder of the start-bonus offer while no
/// start bonus waits ("longs.peoples.bonus" at 0) and follows every change of that record, opens
/// the name editor, and lets the rate-us helper decide whether to ask for a rating. Entering a
/// round and the shop are other components of the page.
///
/// The record is looked up when the window is created, or once the profile has loaded when the
/// canvas comes first (Message::ProfileLoaded refreshes the window); nothing is read before.
///
/// The rating prompt belongs to the base page: the check runs only while the window is on screen
/// (the round's end resets the start bonus behind the result page, and a prompt queued there
/// would come over the result or the next round), and while the base page is the page shown (no
/// pop-up over it) the events queue is asked for its next request, at the end of the frame after
/// every Message::SetPage [Base] and after each check. A request left waiting for the next window
/// to hide would otherwise come when the base page hides for the next round, and cover that round.
/// Not at once: the page's other pop-ups asked for on the same Message::SetPage [Base] (the daily
/// bonus queues its page a frame later, to go out at once) must be in the queue first; the queue
/// then hands them out one at a time. Sent earlier, the prompt would be on screen when the daily
/// bonus goes out and be replaced by it, unseen, its day's wait restarted.
///
/// Designer fields after Window's: "peoplesBonusPlacer", "editUserNicknameButton" (may be absent),
/// "dataPeoplesBonusId" ("longs.peoples.bonus"), "rateUsHelper".
class WindowMainMenu : public UI::Window {
public:
    Engine::Ref<Engine::UI::RectTransform> peoplesBonusPlacer;
    Engine::Ref<Engine::UI::Button> editUserNicknameButton;
    std::string dataPeoplesBonusId = "longs.peoples.bonus";
    UI::RateUsHelperBrastoke rateUsHelper;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, peoplesBonusPlacer);
        QORV_FIELD(v, editUserNicknameButton);
        QORV_FIELD(v, dataPeoplesBonusId);
        QORV_FIELD(v, rateUsHelper);
    }

    std::string Description() const override { return "[WindowMainMenu] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    /// As every window; Message::ProfileLoaded refreshes it, Message::SetPage [Base] sends what
    /// waits in the events queue (see the class).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The start-bonus holder shown while the record holds 0 (hidden otherwise), then, while the
    /// window is on screen, the rate-us check (see the class).
    void UpdateData();
    /// Message::SetPage [EditUserName, Base] to the page router: the name editor opens and comes
    /// back to the base page.
    void OnEditUserNameClick();
    /// OnEditUserNameClick behind the standard press tween of the name button.
    void OnTweenEditUsername();

    DataLong* DataPeoplesBonus() const { return dataPeoplesBonus.Get(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // Looks the record up and follows its changes, once it is found.
    void Bind();
    // While the base page is the page shown, the events queue's next request goes out.
    void SendWaitingRequest();
    // SendWaitingRequest at the end of the next frame (see the class); one pending at a time.
    void SendWaitingRequestSoon();
    static Engine::Routine SendWaitingRequestLater(Engine::Ref<WindowMainMenu> self);

    Engine::Ref<DataLong> dataPeoplesBonus;
    Engine::Connection bonusChanged;
    Engine::RoutineHandle sendRoutine;
};

} // namespace Qorv::MABBEX
