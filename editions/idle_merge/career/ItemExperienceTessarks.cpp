/*
 * Draws the player's rank, experience and name, and keeps them current from three sources. The
 * rank system announces a new rank through Reaction, which redraws the whole bar by UpdateInfo;
 * the held rank's own signal runs only UpdateBar; the name record's signal runs only
 * UpdateUserName. UpdateInfo also moves the rank connection to the rank now held, so it has to run
 * after every change of that reference. PlayEffect stands apart and flies a pooled effect from a
 * scene object to the bar.
 */
#include "editions/idle_merge/career/ItemExperienceTessarks.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "data/player/DataCollection.h"
#include "data/player/DataString.h"
#include "data/settings/Clamper.h"
#include "editions/idle_merge/board/BoardEffects.h"
#include "editions/idle_merge/career/PlayerText.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

namespace {

IRankSystem* RankService() {
    return ExtensionsBase::Exists(StaticType::RankSystem) ? ExtensionsBase::Instance<IRankSystem>(StaticType::RankSystem)
                                                          : nullptr;
}

} // namespace

std::string ItemExperienceTessarks::ExperienceText(double current, double max) {
    return ExtensionMethods::Detail::ArgumentText(current) + " / " + ExtensionMethods::Detail::ArgumentText(max);
}

void ItemExperienceTessarks::Initialize(const MessageParameters& parameters) {
    const std::string name = ExtensionMethods::Get<std::string>(parameters, 0);
    Owner()->SetName(name.empty() ? std::string("ItemExperience") : name);
    // Without an int in the parameters the object keeps its present place among its siblings.
    if (parameters.FindValue(&ParameterDetail::TypeOf<ParameterDetail::Stored<int>>, 0))
        Owner()->SetSiblingIndex(ExtensionMethods::Get<int>(parameters, 0));
}

void ItemExperienceTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

void ItemExperienceTessarks::OnStarted() {
    UIBase::OnStarted();
    ExtensionsBase::AddSubscriber(StaticType::UI, this);
    ExtensionsBase::AddSubscriber(StaticType::RankSystem, this);
    // Announcements only bring later changes, so the rank already reached is read here.
    if (IRankSystem* ranks = RankService()) rank.Reset(ranks->Current());
    // The Connected test keeps a second start from connecting again. A record that is missing now
    // is not followed later, though UpdateInfo still looks it up for its text.
    if (DataString* record = UserNameRecord(); record && !userNameChanges.Connected()) {
        const Engine::Ref<ItemExperienceTessarks> self(this);
        userNameChanges = record->OnChangedItem.Connect([self] {
            if (ItemExperienceTessarks* bar = self.Get()) bar->UpdateUserName();
        });
    }
    UpdateInfo();
}

void ItemExperienceTessarks::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(StaticType::RankSystem, this);
    ExtensionsBase::RemoveSubscriber(StaticType::UI, this);
    UIBase::OnDestroyed();
}

DataString* ItemExperienceTessarks::UserNameRecord() {
    // A record once found is reused; while there is none, each call searches the collection again.
    if (DataString* record = userNameRecord.Get()) return record;
    // The bar works without a name: a missing collection is not worth an error line at every start.
    DataCollection* strings = ExtensionsBase::FindDatas(ReferenceType::Strings);
    DataString* found = strings ? strings->GetItem<DataString>(dataUserNameStringId) : nullptr;
    userNameRecord.Reset(found);
    return found;
}

void ItemExperienceTessarks::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::RankUp) return;
    // A RankUp without a rank keeps the one held, and the redraw below still runs.
    if (IRank* given = ExtensionMethods::Get<IRank*>(parameters, 0)) rank.Reset(given);
    UpdateInfo();
}

void ItemExperienceTessarks::UpdateInfo() {
    // Covers a rank system that had no current rank, or did not exist, when the bar started.
    if (!rank.Get())
        if (IRankSystem* ranks = RankService()) rank.Reset(ranks->Current());
    IRank* shown = rank.Get();
    if (!shown) return;
    const Engine::Ref<ItemExperienceTessarks> self(this);
    // Assigning the new connection replaces the one to the previous rank, so repeated calls do not
    // pile up handlers.
    rankUpdates = shown->OnUpdate().Connect([self] {
        if (ItemExperienceTessarks* bar = self.Get()) bar->UpdateBar();
    });
    // The two labels are alternatives: with expText set, userLevelText is not written, even when
    // both are assigned.
    if (Engine::UI::Text* experience = expText.Get()) {
        const Clamper& expa = shown->Expa();
        experience->SetText(ExperienceText(expa.current, expa.max));
    } else if (Engine::UI::Text* level = userLevelText.Get()) {
        level->SetText(std::to_string(shown->Level()));
    }
    UI::ShowPicture(*this, icon.Get(), shown->Icon());
    UpdateBar();
    UpdateUserName();
}

void ItemExperienceTessarks::UpdateBar() {
    IRank* shown = rank.Get();
    if (!shown) return;
    const float percent = shown->Expa().Percent();
    // Set without notifying, so that drawing the progress does not reach the slider's change
    // handlers as if the player had moved it.
    if (Engine::UI::Slider* bar = slider.Get()) bar->SetValueWithoutNotify(percent);
    if (Engine::UI::Image* fill = fillExpImage.Get()) fill->SetFillAmount(percent);
    // The experience text follows the bar.
    if (Engine::UI::Text* experience = expText.Get())
        experience->SetText(ExperienceText(shown->Expa().current, shown->Expa().max));
}

void ItemExperienceTessarks::UpdateUserName() {
    DataString* record = UserNameRecord();
    // A missing record shows as an empty text, which also clears a name left in the label.
    PlayerText::Show(userName.Get(), record ? record->Value() : std::string());
}

void ItemExperienceTessarks::PlayEffect(Engine::SceneObject* target) {
    if (!target) return;
    Engine::SceneObject* effect = BoardEffects::Play(expEffectId, target->Position());
    if (!effect) return;
    // The end handler gets its own copy of the id and a reference to the effect, not the bar, so
    // the effect can return to its pool even when the bar is destroyed during the flight.
    const int effectId = expEffectId;
    const Engine::Ref<Engine::SceneObject> played(effect);
    UI::TweenExtensions::TweenGlobalPosition(
        effect,
        [played, effectId] {
            Engine::SceneObject* live = played.Get();
            // The effect may have been destroyed on the way; then there is nothing to return.
            if (!live) return;
            Engine::Log::Info("OnEndEffect: " + live->Name());
            BoardEffects::ReturnToPool(effectId, live);
        },
        Owner()->Position(), 1.0f, UI::TweenMode::OneWay, 1, 0.0f);
}

} // namespace Qorv
