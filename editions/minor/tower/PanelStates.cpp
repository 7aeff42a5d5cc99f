#include "editions/minor/tower/PanelStates.h"

#include "content/SpriteAsset.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/minor/tower/TowerParts.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"

#include <algorithm>

namespace Qorv::ZINDLE {

namespace {
void Pulse(Engine::UI::Text* label) {
    if (!label) return;
    UI::TweenExtensions::TweenScale(label->Owner(), {}, 1.0f, 1.3f, 0.05f, UI::TweenMode::PingPong, 1);
}
} // namespace

void PanelStates::OnStarted() {
    UIBase::OnStarted();
    Lookups();
    UpdateCurrent();
    UpdateBest();
    UpdateGold();
}

void PanelStates::OnEnabled() {
    UIBase::OnEnabled();
    Lookups();
    UpdateCurrent();
    UpdateBest();
    UpdateGold();
}

void PanelStates::Lookups() {
    if (!TowerParts::PlayerLoaded()) return;
    const Engine::Ref<PanelStates> self(this);
    if (!curPointsData.Get()) {
        curPointsData.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, curPintsLongsId));
        if (DataLong* record = curPointsData.Get())
            currentWatch = record->OnChangedItem.Connect([self] {
                if (PanelStates* panel = self.Get()) panel->UpdateCurrent();
            });
    }
    if (!bestPointsData.Get()) {
        bestPointsData.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, bestPintsLongsId));
        if (DataLong* record = bestPointsData.Get())
            bestWatch = record->OnChangedItem.Connect([self] {
                if (PanelStates* panel = self.Get()) panel->UpdateBest();
            });
    }
    if (!goldAmountData.Get()) {
        goldAmountData.Reset(ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, resourceGoldId));
        if (DataResource* record = goldAmountData.Get())
            goldWatch = record->OnChangedItem.Connect([self] {
                if (PanelStates* panel = self.Get()) panel->UpdateGold();
            });
    }
}

void PanelStates::UpdateCurrent() {
    Engine::UI::Text* label = curPoints.Get();
    const DataLong* record = curPointsData.Get();
    if (!label || !record) return;
    UI::TweenExtensions::StopAllTweens(label->Owner());
    label->SetText(std::to_string(record->Value()));
    Pulse(label);
}

void PanelStates::UpdateBest() {
    Engine::UI::Text* label = bestPoints.Get();
    const DataLong* record = bestPointsData.Get();
    if (!label || !record) return;
    label->SetText(std::to_string(record->Value()));
    Pulse(label);
}

void PanelStates::UpdateGold() {
    Engine::UI::Text* label = goldAmount.Get();
    const DataResource* record = goldAmountData.Get();
    if (!label || !record) return;
    label->SetText(TowerParts::Amount(record->Value()));
    Pulse(label);
}

void PanelCombo::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    comboValue = ExtensionMethods::Get<int32_t>(parameters, 0);
    counter = showTime;
    UpdateData();
}

void PanelCombo::UpdateData() {
    TowerParts::SetText(comboValueText.Get(), std::to_string(comboValue));
    StopRoutine(countdown);
    countdown = StartRoutine(Wait(Engine::Ref<PanelCombo>(this)));
}

Engine::Routine PanelCombo::Wait(Engine::Ref<PanelCombo> self) {
    while (true) {
        co_await Engine::WaitSeconds{1.0};
        PanelCombo* panel = self.Get();
        if (!panel) co_return;
        if (--panel->counter <= 0) {
            panel->Close(-1.0f);
            co_return;
        }
        TowerParts::SetText(panel->comboValueText.Get(), std::to_string(panel->comboValue));
    }
}

void PanelNewTop::OnEnabled() {
    Window::OnEnabled();
    StartRoutine(Blinker(Engine::Ref<PanelNewTop>(this)));
}

Engine::Routine PanelNewTop::Blinker(Engine::Ref<PanelNewTop> self) {
    const Engine::UI::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Engine::UI::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    while (true) {
        co_await Engine::WaitSeconds{0.4};
        PanelNewTop* panel = self.Get();
        if (!panel) co_return;
        if (Engine::UI::Text* caption = panel->captionLabel.Get()) caption->SetColor(caption->GetColor() != red ? red : white);
    }
}

void PanelNewTop::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    UpdateData();
}

void PanelBonusItem::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    reward.Reset(ExtensionMethods::Get<IPrice*>(parameters, 0));
    UpdateData();
}

void PanelBonusItem::UpdateData() {
    if (IPrice* price = reward.Get()) {
        TowerParts::ShowPicture(bonusIcon.Get(), price->Icon(), ResourcesLoader());
        if (Engine::UI::Text* name = bonusName.Get()) {
            const std::string text = price->TextRight();
            if (text.empty()) Engine::Log::Error("Text Right for reward in PanelBonusItem is null or empty!", this);
            name->SetText(ExtensionMethods::Translate(text));
        }
    }
    Close(static_cast<float>(showTime));
}

void PanelBonusItem::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    const bool wasOnScreen = OnScreen();
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life || message != Qorv::Message::SetPage || !wasOnScreen) return;
    const Page page = ExtensionMethods::Get<Page>(parameters, 0);
    if (std::find(pages.begin(), pages.end(), page) != pages.end()) AfterShow(parameters);
}

} // namespace Qorv::ZINDLE
