#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class IPayer;
}

namespace Qorv::MABBEX {

class PlayerMabbex;

/// The window of the player's death: the own band's place, the killer's nick in the killer's
/// colour, and the two rewards of the own band (place and statistics). Its OK button takes the
/// rewards and leaves the round.
///
/// It answers the respawn page, whose parameters are [own band, killer band]; it keeps the two
/// bands (weakly) until the next showing. The rewards are paid once per showing: a second close
/// pays nothing, and they are paid with the band's Final ("death") before Message::ToHangar, which
/// takes the player's band away with the base page's group.
///
/// Designer fields after Window's: "topPositionText", "killerNickNameText", "rewardAmountText",
/// "moneyAmountText", "rewardIcon", "coloredImage" (all may be absent), "okButton".
class WindowOwnKilled : public UI::Window {
public:
    Engine::Ref<Engine::UI::Text> topPositionText;
    Engine::Ref<Engine::UI::Text> killerNickNameText;
    Engine::Ref<Engine::UI::Text> rewardAmountText;
    Engine::Ref<Engine::UI::Text> moneyAmountText;
    /// Not written by the window.
    Engine::Ref<Engine::UI::Image> rewardIcon;
    /// Takes the killer's colour.
    Engine::Ref<Engine::UI::Image> coloredImage;
    Engine::Ref<Engine::UI::Button> okButton;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, topPositionText);
        QORV_FIELD(v, killerNickNameText);
        QORV_FIELD(v, rewardAmountText);
        QORV_FIELD(v, moneyAmountText);
        QORV_FIELD(v, rewardIcon);
        QORV_FIELD(v, coloredImage);
        QORV_FIELD(v, okButton);
    }

    std::string Description() const override { return "[WindowOwnKilled] " + Name(); }
    /// Takes the own band (first band parameter) and the killer (second), then UpdateData.
    void AfterShow(const MessageParameters& parameters) override;
    /// Writes the place, the killer's nick and colour, and the amounts of the two rewards.
    void UpdateData();
    /// The round is left: the statistics reward and the place reward paid once without an ad, the
    /// own band's Final ("death"), Message::ToHangar (no parameters) to the page router, then the
    /// base close.
    void Close(float timeout) override;

    /// The end of a round lost by death: the band's statistics reward and place reward paid
    /// without an ad, then its Final ("death").
    static void TakeRewards(PlayerMabbex& band, IPayer* payer);

    PlayerMabbex* OwnBand() const { return ownDataUnit.Get(); }
    PlayerMabbex* Killer() const { return killerDataMember.Get(); }

protected:
    void OnCreated() override;

private:
    Engine::Ref<PlayerMabbex> killerDataMember;
    Engine::Ref<PlayerMabbex> ownDataUnit;
    // Whether this showing's rewards are still to be paid.
    bool unpaid = false;
};

} // namespace Qorv::MABBEX
