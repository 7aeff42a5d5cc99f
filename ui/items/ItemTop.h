#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "data/player/DataMember.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

#include <cstdint>

namespace Qorv::UI {

/// A leaderboard row: the member's position (medals for the first three), nick and score, in the
/// colours and backgrounds of the player's own row or of the others. Rows are ordered by sibling
/// index (the member's place), not by Move.
///
/// Initialize [DataMember, optional 64-bit delta]: the player's own row shows a delta above 0 in
/// deltaText and shows deltaGO; otherwise deltaGO keeps its state. Nicks are players' texts: they
/// are shown literally, never read as rich-text tags.
///
/// Designer fields after UIBase's, in this order: "iconMedal", "backItem", "backResource",
/// "deltaGO", "deltaText", "backAvatar", "iconAvatar", "place", "nick", "score", "bronzeMedal",
/// "silverMedal", "goldMedal", "backItemMy", "backItemOther", "backResorceMy", "backResourceOther",
/// "backPlaceMy", "backPlaceOther", "colorNameMy", "colorNameOther", "colorBackAvaMy",
/// "colorBackAvaOther", "colorAvaMy", "colorAvaOther", "medals" (true).
class ItemTop : public UIItem {
public:
    Engine::Ref<Engine::UI::Image> iconMedal;
    Engine::Ref<Engine::UI::Image> backItem;
    Engine::Ref<Engine::UI::Image> backResource;
    Engine::Ref<Engine::SceneObject> deltaGO;
    Engine::Ref<Engine::UI::Text> deltaText;
    Engine::Ref<Engine::UI::Image> backAvatar;
    Engine::Ref<Engine::UI::Image> iconAvatar;
    Engine::Ref<Engine::UI::Text> place;
    Engine::Ref<Engine::UI::Text> nick;
    Engine::Ref<Engine::UI::Text> score;
    Engine::UI::Sprite bronzeMedal;
    Engine::UI::Sprite silverMedal;
    Engine::UI::Sprite goldMedal;
    Engine::UI::Sprite backItemMy;
    Engine::UI::Sprite backItemOther;
    Engine::UI::Sprite backResorceMy;
    Engine::UI::Sprite backResourceOther;
    Engine::UI::Sprite backPlaceMy;
    Engine::UI::Sprite backPlaceOther;
    Engine::UI::Color colorNameMy{1.0f};
    Engine::UI::Color colorNameOther{1.0f};
    Engine::UI::Color colorBackAvaMy{1.0f};
    Engine::UI::Color colorBackAvaOther{1.0f};
    Engine::UI::Color colorAvaMy{1.0f};
    Engine::UI::Color colorAvaOther{1.0f};
    bool medals = true;

    void DeclareFields(Engine::FieldVisitor& v);

    /// The row's member.
    Qorv::DataMember* DataMember() const { return member.Get(); }
    void SetDataMember(Qorv::DataMember* value);

    /// Rows are not moved: this logs an error and does nothing (their sibling index orders them).
    void Move(int index) override;
    void Initialize(const MessageParameters& parameters) override;
    UIItemType ItemType() const override { return UIItemType::ItemTop; }

    /// Shows the member: its position, nick or "Player_" + its player id, score, sibling index and
    /// the look of its own row or of the others.
    void UpdateInfo();
    /// The medal or place background, and the place number (shown only above 3 with medals).
    void SetPosition(int64_t position);

private:
    bool IsMe() const;

    Engine::Ref<Qorv::DataMember> member;
};

} // namespace Qorv::UI
