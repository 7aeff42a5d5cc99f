/*
 * Paints a leaderboard row from a member record. Initialize stores the member, shows a gain on the
 * player's own row and passes on to UpdateInfo, which reads the stored member and has SetPosition
 * choose the medal and number. SetDataMember only swaps the reference, so UpdateInfo has to follow
 * before the row shows the new member.
 */
#include "ui/items/ItemTop.h"

#include "core/text/ExtensionMethodsText.h"
#include "data/player/DataMember.h"
#include "engine/Log.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Qorv::UI {

void ItemTop::DeclareFields(Engine::FieldVisitor& v) {
    UIBase::DeclareFields(v);
    QORV_FIELD(v, iconMedal);
    QORV_FIELD(v, backItem);
    QORV_FIELD(v, backResource);
    QORV_FIELD(v, deltaGO);
    QORV_FIELD(v, deltaText);
    QORV_FIELD(v, backAvatar);
    QORV_FIELD(v, iconAvatar);
    QORV_FIELD(v, place);
    QORV_FIELD(v, nick);
    QORV_FIELD(v, score);
    QORV_FIELD(v, bronzeMedal);
    QORV_FIELD(v, silverMedal);
    QORV_FIELD(v, goldMedal);
    QORV_FIELD(v, backItemMy);
    QORV_FIELD(v, backItemOther);
    QORV_FIELD(v, backResorceMy);
    QORV_FIELD(v, backResourceOther);
    QORV_FIELD(v, backPlaceMy);
    QORV_FIELD(v, backPlaceOther);
    QORV_FIELD(v, colorNameMy);
    QORV_FIELD(v, colorNameOther);
    QORV_FIELD(v, colorBackAvaMy);
    QORV_FIELD(v, colorBackAvaOther);
    QORV_FIELD(v, colorAvaMy);
    QORV_FIELD(v, colorAvaOther);
    QORV_FIELD(v, medals);
}

void ItemTop::SetDataMember(Qorv::DataMember* value) { member.Reset(value); }

void ItemTop::Move(int) { Engine::Log::Error("[ItemTop] " + Name() + ": Move is not implemented", this); }

bool ItemTop::IsMe() const {
    const Qorv::DataMember* row = member.Get();
    return row && row->IsMe();
}

void ItemTop::Initialize(const MessageParameters& parameters) {
    // The old member is replaced before the check, so after a null one IsMe is false and
    // UpdateInfo does nothing, while the labels keep their last texts.
    member.Reset(ExtensionMethods::Get<Qorv::DataMember*>(parameters, 0));
    if (!member) {
        Engine::Log::Error("[ItemTop] " + Name() + ": no DataMember to show", this);
        return;
    }
    Engine::SceneObject* deltaObject = deltaGO.Get();
    if (deltaObject && IsMe()) {
        const int64_t delta = ExtensionMethods::Get<int64_t>(parameters, 0);
        if (delta > 0) {
            deltaObject->SetActive(true);
            if (Engine::UI::Text* label = deltaText.Get()) label->SetText(std::to_string(delta));
        }
    }
    UpdateInfo();
}

void ItemTop::UpdateInfo() {
    const Qorv::DataMember* row = member.Get();
    if (!row) return;
    const bool me = row->IsMe();
    // Places count from 0 and positions from 1: place 0 is shown as 1 and gets the gold medal.
    SetPosition(row->Place() + 1);
    if (Engine::UI::Text* label = nick.Get()) {
        const std::string shown = row->Nick().empty() ? "Player_" + row->PlayerId() : row->Nick();
        // Escaping is only for labels that parse tags; a plain label would show the escape itself.
        label->SetText(label->RichText() ? Engine::UI::EscapeRichText(shown) : shown);
        label->SetColor(me ? colorNameMy : colorNameOther);
    }
    if (Engine::UI::Text* label = score.Get()) label->SetText(ExtensionMethods::ToFormatNumber(row->Score()));
    constexpr int64_t maxIndex = std::numeric_limits<int>::max();
    // The place has 64 bits and the sibling index is an int, so it is clamped before the cast: -1
    // becomes 0 and 3000000000 becomes 2147483647.
    Owner()->SetSiblingIndex(static_cast<int>(std::clamp<int64_t>(row->Place(), 0, maxIndex)));
    if (Engine::UI::Image* image = backItem.Get()) image->SetSprite(me ? backItemMy : backItemOther);
    if (Engine::UI::Image* image = backResource.Get()) image->SetSprite(me ? backResorceMy : backResourceOther);
    if (Engine::UI::Image* image = backAvatar.Get()) image->SetColor(me ? colorBackAvaMy : colorBackAvaOther);
    if (Engine::UI::Image* image = iconAvatar.Get()) image->SetColor(me ? colorAvaMy : colorAvaOther);
}

void ItemTop::SetPosition(int64_t position) {
    if (Engine::UI::Image* image = iconMedal.Get()) {
        switch (position) {
        case 1: image->SetSprite(goldMedal); break;
        case 2: image->SetSprite(silverMedal); break;
        case 3: image->SetSprite(bronzeMedal); break;
        // From position 4 on the sprite depends on whose row it is; without a member IsMe is false
        // and the row counts as another player's.
        default: image->SetSprite(IsMe() ? backPlaceMy : backPlaceOther); break;
        }
    }
    Engine::UI::Text* label = place.Get();
    if (!label) return;
    // With medals on, position 3 hides the number and 4 shows it again. With medals off the
    // label's active state is left alone.
    if (medals) label->Owner()->SetActive(position > 3);
    label->SetText(std::to_string(position));
}

} // namespace Qorv::UI
