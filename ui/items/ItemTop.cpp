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
    v.Field("iconMedal", iconMedal);
    v.Field("backItem", backItem);
    v.Field("backResource", backResource);
    v.Field("deltaGO", deltaGO);
    v.Field("deltaText", deltaText);
    v.Field("backAvatar", backAvatar);
    v.Field("iconAvatar", iconAvatar);
    v.Field("place", place);
    v.Field("nick", nick);
    v.Field("score", score);
    v.Field("bronzeMedal", bronzeMedal);
    v.Field("silverMedal", silverMedal);
    v.Field("goldMedal", goldMedal);
    v.Field("backItemMy", backItemMy);
    v.Field("backItemOther", backItemOther);
    v.Field("backResorceMy", backResorceMy);
    v.Field("backResourceOther", backResourceOther);
    v.Field("backPlaceMy", backPlaceMy);
    v.Field("backPlaceOther", backPlaceOther);
    v.Field("colorNameMy", colorNameMy, Engine::UI::Color(1.0f));
    v.Field("colorNameOther", colorNameOther, Engine::UI::Color(1.0f));
    v.Field("colorBackAvaMy", colorBackAvaMy, Engine::UI::Color(1.0f));
    v.Field("colorBackAvaOther", colorBackAvaOther, Engine::UI::Color(1.0f));
    v.Field("colorAvaMy", colorAvaMy, Engine::UI::Color(1.0f));
    v.Field("colorAvaOther", colorAvaOther, Engine::UI::Color(1.0f));
    v.Field("medals", medals, true);
}

void ItemTop::SetDataMember(Qorv::DataMember* value) { member.Reset(value); }

void ItemTop::Move(int) { Engine::Log::Error("[ItemTop] " + Name() + ": Move is not implemented", this); }

bool ItemTop::IsMe() const {
    const Qorv::DataMember* row = member.Get();
    return row && row->IsMe();
}

void ItemTop::Initialize(const MessageParameters& parameters) {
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
    SetPosition(row->Place() + 1);
    if (Engine::UI::Text* label = nick.Get()) {
        const std::string shown = row->Nick().empty() ? "Player_" + row->PlayerId() : row->Nick();
        label->SetText(label->RichText() ? Engine::UI::EscapeRichText(shown) : shown);
        label->SetColor(me ? colorNameMy : colorNameOther);
    }
    if (Engine::UI::Text* label = score.Get()) label->SetText(ExtensionMethods::ToFormatNumber(row->Score()));
    constexpr int64_t maxIndex = std::numeric_limits<int>::max();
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
        default: image->SetSprite(IsMe() ? backPlaceMy : backPlaceOther); break;
        }
    }
    Engine::UI::Text* label = place.Get();
    if (!label) return;
    if (medals) label->Owner()->SetActive(position > 3);
    label->SetText(std::to_string(position));
}

} // namespace Qorv::UI
