/*
 * Shows one level of a location and turns a tap on it into a request to play that level.
 * Initialize takes the location, type and level record from its parameters, then sets the pictures
 * once through UpdateData and the changing state through UpdateView, which runs again whenever the
 * icon is enabled. A tap passes through the input block, the pulse and the loading screen in that
 * order before the message is sent.
 */
#include "editions/kids/ItemLevelIcon.h"

#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/InputBlock.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/LoadingScreen.h"
#include "editions/kids/ReferenceLevel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UISound.h"

namespace Qorv::UI {

using ExtensionMethods::Get;

namespace {

// A picture at its own size, in the middle of its parent.
void ShowCentred(Engine::UI::Image* image, const std::string& path) {
    // The picture is set before SetNativeSize, which takes the size from it. Equal anchors of 0.5
    // then pin it to one point: in a parent 400 wide that point lies at 200.
    image->SetSpritePath(path);
    image->SetPreserveAspect(true);
    image->SetNativeSize();
    if (auto* rect = Engine::UI::RectTransform::Of(image->Owner())) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

} // namespace

void ItemLevelIcon::Initialize(const MessageParameters& parameters) {
    // The index counts among parameters of the requested type, which is why every read here uses
    // 0.
    location.Reset(Get<ZIVIDA::DataLocation*>(parameters, 0));
    type = Get<int>(parameters, 0);
    gameRoot.Reset(Get<Engine::UI::RectTransform*>(parameters, 0));
    referenceLevel.Reset(Get<ZIVIDA::ReferenceLevel*>(parameters, 0));
    UpdateData(Get<std::string>(parameters, 0));
    UpdateView();
}

void ItemLevelIcon::UpdateData(const std::string& bgPath) {
    const std::string who = "[ItemLevelIcon] " + Name();
    if (Engine::UI::Image* back = bg.Get(); back && ZIVIDA::SpriteExists(ResourcesLoader(), bgPath, who)) {
        back->SetSpritePath(bgPath);
        back->SetPreserveAspect(true);
    }
    ZIVIDA::ReferenceLevel* level = referenceLevel.Get();
    if (!level) return;
    // A picture is replaced only when its sprite exists; otherwise the one already on the image
    // stays.
    if (Engine::UI::Image* picture = levelIcon.Get(); picture && ZIVIDA::SpriteExists(ResourcesLoader(), level->Icon(), who))
        ShowCentred(picture, level->Icon());
    if (Engine::UI::Image* won = completeIcon.Get();
        won && ZIVIDA::SpriteExists(ResourcesLoader(), level->IconComplete(), who))
        ShowCentred(won, level->IconComplete());
    if (Owner()) Owner()->SetName(ToString(level->levelType));
}

void ItemLevelIcon::UpdateView() {
    ZIVIDA::DataLocation* record = location.Get();
    if (!record) return;
    // Only the bonus ever changes the lock, so other types keep the initial false. Once
    // IsBonusAvailable answers true, the next call here sets locked to false and taps go through.
    if (Type() == ZIVIDA::LevelType::Bonus) locked = !record->IsBonusAvailable();
    if (Engine::UI::Image* won = completeIcon.Get()) won->SetEnabled(record->IsComplete(Type()));
}

void ItemLevelIcon::OnEnabled() {
    UIBase::OnEnabled();
    // Back from a level: the won pictures and the bonus lock follow the record.
    if (type != 0) UpdateView();
}

void ItemLevelIcon::OnItemClick() {
    if (locked) return;
    ZIVIDA::InputBlock::BlockInput();
    PlaySound(soundOnClick);
    Engine::Ref<ItemLevelIcon> self(this);
    ZIVIDA::PulseThen(Owner(), [self] {
        // The icon can be destroyed while the pulse runs. The block set by the tap is then lifted
        // here, as the chain ends and touches would otherwise stay caught.
        if (!self) {
            ZIVIDA::InputBlock::UnblockInput();
            return;
        }
        ZIVIDA::LoadingScreen::Run([self] {
            if (ItemLevelIcon* icon = self.Get()) icon->OnItemClickResult();
        });
    });
}

void ItemLevelIcon::OnItemClickResult() {
    if (IUI* ui = UI()) ui->Event(Message::GamePhase, MessageParameters(Type()));
}

void ItemLevelIcon::DestroySelf() {
    if (Owner() && GetWorld()) GetWorld()->Destroy(Owner());
}

} // namespace Qorv::UI
