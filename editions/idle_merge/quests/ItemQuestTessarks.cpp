/*
 * Draws one quest as a list row and lets the player claim its reward. Initialize binds the row to
 * a record and subscribes to its changes; from then on Refresh redraws everything from the record,
 * whether called by that signal, by enabling or after a claim. A tap on the claim button remembers
 * the grade level, plays the press tween and ends in Claim, which checks the record again before
 * collecting. Callbacks hold a Ref to the row and look it up when they run, so a row destroyed
 * meanwhile is skipped.
 */
#include "editions/idle_merge/quests/ItemQuestTessarks.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "data/player/DataQuest.h"
#include "data/reference/QuestState.h"
#include "data/reference/ReferenceQuest.h"
#include "data/reference/ReferenceQuestGrade.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/UISound.h"
#include "ui/items/ItemsFactory.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/widgets/PriceViewOption.h"

#include <algorithm>
#include <vector>

namespace Qorv {

namespace {

// The leaderboard quest's reward shows no right-hand text.
constexpr const char* RatingQuestType = "quest.rating";

} // namespace

// With a goal of 10, an amount of 15 reads "10/10", or "15/10" when lower is better, since there
// an amount above the goal means it is not met yet and must stay visible.
std::string ItemQuestTessarks::ProgressText(double amount, double goal, bool lowerBetter) {
    const double shown = lowerBetter ? amount : std::min(amount, goal);
    return ExtensionMethods::Detail::ArgumentText(shown) + "/" + ExtensionMethods::Detail::ArgumentText(goal);
}

float ItemQuestTessarks::Progress(double amount, double goal) {
    // Written as a negation so that a NaN goal also gives 0; the division below then has a
    // positive divisor. For example 3 of 12 gives 0.25, and 15 of 10 is held to 1.
    if (!(goal > 0.0)) return 0.0f;
    return static_cast<float>(std::clamp(amount / goal, 0.0, 1.0));
}

void ItemQuestTessarks::OnCreated() {
    UIBase::OnCreated();
    if (Engine::UI::Text* caption = btnClaimText.Get()) caption->SetText(ExtensionMethods::Translate("c_claim"));
    Engine::UI::Button* claim = btnClaim.Get();
    if (!claim) return;
    const Engine::Ref<ItemQuestTessarks> self(this);
    claim->OnClick().AddListener([self] {
        ItemQuestTessarks* row = self.Get();
        DataQuest* record = row ? row->Quest() : nullptr;
        ReferenceQuestGrade* grade = record ? record->CurrentGrade() : nullptr;
        Engine::UI::Button* pressed = row ? row->btnClaim.Get() : nullptr;
        if (!grade || !pressed) return;
        // The grade on the row at the tap is the one claimed: a second tap during the press, once
        // the quest has moved on to a grade that is already reached, must not claim that one too.
        const int64_t level = grade->Level();
        // Captures the level by value, not the grade pointer, so Claim can compare it with
        // whatever grade the record has when the tween ends.
        auto claimGrade = [self, level] {
            if (ItemQuestTessarks* live = self.Get()) live->Claim(level);
        };
        // Without a registered tween service the claim cannot wait for the tween's callback, so
        // the tween gets none and the claim is made directly, exactly once on either path.
        if (!ExtensionsBase::Exists(StaticType::TweenAnimation)) {
            UI::TweenExtensions::TweenScale(pressed->Owner(), nullptr, UI::TweenMode::PingPong, 1);
            claimGrade();
            return;
        }
        UI::TweenExtensions::TweenScale(pressed->Owner(), claimGrade, UI::TweenMode::PingPong, 1);
    });
}

void ItemQuestTessarks::OnEnabled() {
    // May run before Initialize has given the row a record; Refresh then does nothing.
    UIBase::OnEnabled();
    Refresh();
}

void ItemQuestTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

void ItemQuestTessarks::Initialize(const MessageParameters& parameters) {
    // Drops the previous record's signal first, so a row given another record, or none, no longer
    // redraws for the old one.
    questChanges.Disconnect();
    DataQuest* record = ExtensionMethods::Get<DataQuest*>(parameters, 0);
    quest.Reset(record);
    if (record) {
        const Engine::Ref<ItemQuestTessarks> self(this);
        questChanges = record->OnChangedItem.Connect([self] {
            if (ItemQuestTessarks* row = self.Get()) row->Refresh();
        });
    }
    Refresh();
}

void ItemQuestTessarks::Refresh() {
    DataQuest* record = quest.Get();
    if (!record) return;
    ReferenceQuest* designer = record->Quest();
    ReferenceQuestGrade* grade = record->CurrentGrade();
    // Without a current grade the goal is 0, which leaves the bar empty.
    const double goal = grade ? grade->Amount() : 0.0;
    const double amount = record->Amount();
    const bool lowerBetter = designer && designer->LowerBetter();

    if (Engine::UI::Text* description = txtDescription.Get()) description->SetText(designer ? designer->Name() : "");
    if (Engine::UI::Text* progress = txtProgress.Get()) progress->SetText(ProgressText(amount, goal, lowerBetter));
    // Sets the bar without raising the slider's change event, as this is a redraw and not the
    // player's input.
    if (Engine::UI::Slider* slider = sliderProgress.Get()) slider->SetValueWithoutNotify(Progress(amount, goal));

    if (grade && grade->Reward()) {
        std::vector<UI::PriceViewOption> options;
        if (designer && designer->QuestType() == RatingQuestType) options.push_back(UI::PriceViewOption::HideRight);
        const MessageParameters shown{grade->Reward(), options};
        // The first refresh with a reward creates the price view under the placer; later ones
        // reinitialize that same view, so views do not pile up. A grade without a reward leaves
        // the existing view as it was.
        if (UI::IUIItem* view = priceViewVerticalItem.Get()) {
            view->Initialize(shown);
        } else if (Engine::SceneObject* placer = rewardPricePlacer.Get()) {
            priceViewVerticalItem.Reset(ExtensionMethods::Create(UIItemType::ItemPriceQuestView, placer, shown));
        }
    }

    const QuestState state = record->State();
    // The claim button and the bar are switched in opposite directions, so just one of them is
    // active at a time.
    const bool claimable = state == QuestState::Completed;
    if (Engine::UI::Button* claim = btnClaim.Get()) claim->Owner()->SetActive(claimable);
    if (Engine::UI::Slider* slider = sliderProgress.Get()) slider->Owner()->SetActive(!claimable);
    // Hiding the row from its own refresh: a collected quest stays hidden until it starts again.
    Owner()->SetActive(state != QuestState::Collected);
}

void ItemQuestTessarks::Claim(int64_t gradeLevel) {
    DataQuest* record = quest.Get();
    if (!record || record->State() != QuestState::Completed) return;
    ReferenceQuestGrade* grade = record->CurrentGrade();
    // Stops a second claim from the same press: if level 2 was tapped twice and the first claim
    // moved the record to an already completed level 3, the second call still carries 2 and ends
    // here.
    if (!grade || grade->Level() != gradeLevel) return;
    // Read before Collect, which can move the record on to its next grade; the congratulation must
    // name the reward just paid.
    IPrice* reward = grade->Reward();
    // When collecting fails, neither the sound nor the congratulation follows, and the row stays
    // as it is.
    if (!record->Collect(Payer())) {
        Engine::Log::Warning("[ItemQuestView] " + record->Id() + ": the reward could not be collected", this);
        return;
    }
    UI::PlaySound(soundClaim);
    ExtensionsBase::Reaction(StaticType::UI, Message::SetPage, {Page::CongratulatePrice, Page::Quests, reward});
    Refresh();
}

} // namespace Qorv
