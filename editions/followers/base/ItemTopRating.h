#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>
#include <string_view>

namespace Qorv::MABBEX {

class PlayerMabbex;

/// One row of the round's result list: the band's place (in its place colour, while it lives; the
/// death icon once it is dead), nick, size, colour and its two rewards (statistics and place).
///
/// Made by the items factory (UIItemType::ItemTopRating) with [band, place from 1]; the place shown
/// is the band's own Position, not the number given.
///
/// Designer fields after UIBase's: "rewardIcon", "teamColoredImage", "rewardAmountText",
/// "moneyAmountText", "rewardPlacer", "skinsIcon", "skinsAmountText", "nicknameText",
/// "positionTopText", "positionTopPlacer", "deathIconPlacer", "ownSelectionBG" (each may be absent).
class ItemTopRating : public UI::UIBase, public UI::IUIItem {
public:
    /// The place colours of the first three places; any other place is white.
    static constexpr std::string_view FirstColor = "#EBBE14";
    static constexpr std::string_view SecondColor = "#A0DCE1";
    static constexpr std::string_view ThirdColor = "#CD7332";
    /// The size colour of a rival band (the own band's is white).
    static constexpr std::string_view RivalSizeColor = "#1EEBFF";

    /// Not written by the row.
    Engine::Ref<Engine::UI::Image> rewardIcon;
    /// Takes the band's colour.
    Engine::Ref<Engine::UI::Image> teamColoredImage;
    Engine::Ref<Engine::UI::Text> rewardAmountText;
    Engine::Ref<Engine::UI::Text> moneyAmountText;
    /// Shown when the band has a place reward.
    Engine::Ref<Engine::UI::RectTransform> rewardPlacer;
    Engine::Ref<Engine::UI::Image> skinsIcon;
    Engine::Ref<Engine::UI::Text> skinsAmountText;
    Engine::Ref<Engine::UI::Text> nicknameText;
    Engine::Ref<Engine::UI::Text> positionTopText;
    /// Shown while the band lives.
    Engine::Ref<Engine::UI::RectTransform> positionTopPlacer;
    /// Shown once the band is dead.
    Engine::Ref<Engine::UI::RectTransform> deathIconPlacer;
    /// Shown for the player's own band.
    Engine::Ref<Engine::UI::RectTransform> ownSelectionBG;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, rewardIcon);
        QORV_FIELD(v, teamColoredImage);
        QORV_FIELD(v, rewardAmountText);
        QORV_FIELD(v, moneyAmountText);
        QORV_FIELD(v, rewardPlacer);
        QORV_FIELD(v, skinsIcon);
        QORV_FIELD(v, skinsAmountText);
        QORV_FIELD(v, nicknameText);
        QORV_FIELD(v, positionTopText);
        QORV_FIELD(v, positionTopPlacer);
        QORV_FIELD(v, deathIconPlacer);
        QORV_FIELD(v, ownSelectionBG);
    }

    /// A colour string ("#RRGGBB", "#RRGGBBAA" or a colour name); cyan when it cannot be read.
    static Engine::UI::Color ParseColor(std::string_view text);
    /// The colour of a place's text.
    static Engine::UI::Color PlaceColor(int place);

    /// Takes the first band among the parameters, then refreshes.
    void Initialize(const MessageParameters& parameters) override;
    /// Takes the band, then refreshes.
    void UpdateData(PlayerMabbex* band);
    PlayerMabbex* Band() const { return playerMabbex.Get(); }

    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int) override {}
    UIItemType ItemType() const override { return UIItemType::ItemTopRating; }

private:
    void Refresh();

    Engine::Ref<PlayerMabbex> playerMabbex;
    // Stands for the row's object: every row made has its own.
    int id = NextId();
    static int NextId();
};

} // namespace Qorv::MABBEX
