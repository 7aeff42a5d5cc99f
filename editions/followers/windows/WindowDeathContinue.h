#pragma once

#include "data/prices/ReferencePriceAds.h"
#include "data/reference/DesignerPointer.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <memory>
#include <string>

namespace Qorv::MABBEX {

class PlayerMabbex;

/// The continue offer after the player's death: a countdown of showTime seconds, and a rewarded ad
/// that starts a new round at once. When the countdown runs out the round ends for the own band
/// (the first band parameter of the showing): its statistics and place rewards are paid once
/// without an ad and its Final ("death") runs; then the window closes and asks for the result page
/// with no list of bands.
///
/// The countdown runs only while the window shows; every showing starts it again at showTime.
/// Without priceADS there is no countdown and the window never closes by itself.
///
/// Designer fields after Window's: "showADSButton" and "timeText" (may be absent), "priceADS",
/// "showTime" (9).
class WindowDeathContinue : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> showADSButton;
    Engine::Ref<Engine::UI::Text> timeText;
    std::shared_ptr<ReferencePriceAds> priceADS;
    int showTime = 9;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, showADSButton);
        QORV_FIELD(v, timeText);
        DeclarePointerField(v, "priceADS", priceADS);
        QORV_FIELD(v, showTime);
    }

    std::string Description() const override { return "[WindowDeathContinue] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    /// The countdown stops with the window.
    void AfterHide(const MessageParameters& parameters) override;
    /// Without priceADS nothing; else the countdown starts again at showTime.
    void UpdateData();
    /// Pays priceADS (an ad that is ready and off its cooldown) with OnPayed as its outcome.
    void OnADSClick();
    /// A watched ad: Page::Battle asked for, then Message::ToBattle to the page router. Otherwise
    /// nothing, and the countdown goes on.
    void OnPayed(bool result);
    /// Asks for pageOnClose at once, whatever the timeout.
    void Close(float timeout) override;

    /// Seconds left of the countdown.
    int Counter() const { return counter; }
    bool Counting() const { return wait.IsRunning(); }

protected:
    void OnCreated() override;

private:
    static Engine::Routine Wait(Engine::Ref<WindowDeathContinue> self);
    // The countdown ran out: the own band's result, the close and the result page.
    void TimeOut();

    int counter = 0;
    Engine::RoutineHandle wait;
    Engine::Ref<PlayerMabbex> ownDataUnit;
};

} // namespace Qorv::MABBEX
