/*
 * Binds one resource bar counter to a player resource and turns its clicks into a callback and a
 * page request. Initialize drops the old subscription, follows the new resource and fills the
 * label, icon and page button; later changes reach only the label, through OnChanged. OnStarted
 * connects both buttons to the same OnClickButton.
 */
#include "ui/items/ItemResource.h"

#include "content/SpriteAsset.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "data/player/DataResource.h"
#include "data/reference/ReferenceResource.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/UISound.h"

namespace Qorv::UI {

void ItemResource::Initialize(const MessageParameters& parameters) {
    // Comes before the lookup, so the old resource is no longer followed even when the parameters
    // hold no new one. In that case the label, picture and object name stay as they were.
    resourceChanges.Disconnect();
    resource.Reset(ExtensionMethods::Get<Qorv::DataResource*>(parameters, 0));
    Qorv::DataResource* shown = resource.Get();
    if (!shown) {
        Engine::Log::Error("[ItemResource] " + Name() + ": no DataResource to show", this);
        return;
    }
    Owner()->SetName("ItemResource [" + shown->ReferenceId() + "]");
    resourceChanges = shown->OnChangedItem.Connect([self = Engine::Ref<ItemResource>(this)] {
        if (ItemResource* live = self.Get()) live->OnChanged();
    });
    // The connection reports only later changes, so the current amount is written here.
    OnChanged();
    const ReferenceResource* record = shown->Reference();
    if (Engine::UI::Image* picture = image.Get(); picture && record) {
        IResourcesLoader* loader = ResourcesLoader();
        if (auto* sprite = loader ? loader->Load<SpriteAsset>(record->Icon()) : nullptr)
            picture->SetSprite(sprite->Sprite());
    }
    // Without a designer record, or with Page::None in it, the button is hidden; buttonMain is
    // left alone.
    if (Engine::UI::Button* pageButton = button.Get())
        pageButton->Owner()->SetActive(record && record->PageOnClick() != Qorv::Page::None);
    // The 0 picks the first int among the parameters, not the first parameter, which is the
    // resource.
    Owner()->SetSiblingIndex(ExtensionMethods::Get<int>(parameters, 0));
}

void ItemResource::OnChanged() {
    const Qorv::DataResource* shown = resource.Get();
    Engine::UI::Text* label = value.Get();
    if (shown && label) label->SetText(ExtensionMethods::ToFormatNumber(shown->Value()));
}

void ItemResource::OnStarted() {
    const Engine::Ref<ItemResource> self(this);
    auto click = [self] {
        if (ItemResource* live = self.Get()) live->OnClickButton();
    };
    if (Engine::UI::Button* b = button.Get()) buttonClicks = b->OnClick().Connect(click);
    if (Engine::UI::Button* b = buttonMain.Get()) buttonMainClicks = b->OnClick().Connect(click);
}

void ItemResource::OnClickButton() {
    if (onClick) {
        // A copy: the callback may replace itself.
        const std::function<void()> callback = onClick;
        callback();
    }
    // Looked up after the callback, so if the callback gave the item another resource, that one's
    // page is requested.
    Qorv::DataResource* shown = resource.Get();
    const ReferenceResource* record = shown ? shown->Reference() : nullptr;
    // With no page to open the click ends here, without a sound.
    if (!record || record->PageOnClick() == Qorv::Page::None) return;
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                             MessageParameters(record->PageOnClick()));
    PlaySound(soundButtonClick);
}

} // namespace Qorv::UI
