#pragma once

#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

namespace Qorv::MABBEX {

class PlayerMabbex;

/// A row of the round's live ranking: the band's size, nick and "#" place, all in the band's
/// colour, and the own band's highlight. It follows its band's OnChange, so the size and place
/// stay true between two rankings; a new band moves the subscription over.
///
/// Made by the items factory (UIItemType::ItemBattleTopRating) with [band, place from 1]. The size
/// icon keeps its designer picture.
///
/// Designer fields after UIBase's: "skinsIcon", "skinsAmountText", "nicknameText",
/// "positionTopText", "ownSelectionBG" (each may be absent).
class ItemTopPlayer : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Image> skinsIcon;
    Engine::Ref<Engine::UI::Text> skinsAmountText;
    Engine::Ref<Engine::UI::Text> nicknameText;
    Engine::Ref<Engine::UI::Text> positionTopText;
    Engine::Ref<Engine::UI::RectTransform> ownSelectionBG;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, skinsIcon);
        QORV_FIELD(v, skinsAmountText);
        QORV_FIELD(v, nicknameText);
        QORV_FIELD(v, positionTopText);
        QORV_FIELD(v, ownSelectionBG);
    }

    /// Takes the first band among the parameters and follows it.
    void Initialize(const MessageParameters& parameters) override;
    /// Follows the band (another band takes the subscription over), then refreshes.
    void UpdateData(PlayerMabbex* band);
    PlayerMabbex* Band() const { return player.Get(); }
    /// The place last shown; -1 before the first.
    int CurrentPlace() const { return currentPlace; }

    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int) override {}
    UIItemType ItemType() const override { return UIItemType::ItemBattleTopRating; }

private:
    void Refresh();

    Engine::Ref<PlayerMabbex> player;
    Engine::Connection changed;
    int currentPlace = -1;
    // Stands for the row's object: every row made has its own.
    int id = NextId();
    static int NextId();
};

} // namespace Qorv::MABBEX
