/*
 * Shows one location on the map and opens it when tapped. Initialize binds the icon to a location
 * record and subscribes to its changes, so each change notice runs UpdateData again, which picks
 * the still or the animated picture by whether the location is ready. A tap on a ready location
 * blocks input, pulses the picture, runs the loading screen and then requests the page; a tap on
 * one that is not ready only plays a sound.
 */
#include "editions/kids/ItemLocationIcon.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/InputBlock.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/LoadingScreen.h"
#include "editions/kids/UILabelRotator.h"
#include "editions/kids/WarpText.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/UISound.h"

namespace Qorv::UI {

using ExtensionMethods::Get;

void ItemLocationIcon::Initialize(const MessageParameters& parameters) {
    // Drops the subscription to the former record first, so that a second Initialize with no
    // record does not leave the icon following the old one.
    changes.Disconnect();
    auto* record = Get<ZIVIDA::DataLocation*>(parameters, 0);
    dataLocation.Reset(record);
    if (record)
        for (LocalizationLabelTextMeshPro& label : localizer) {
            // A record with the reference id "farm" gives the key "farm_name". The loop variable
            // is a reference, so the key stays in the stored label.
            label.key = record->ReferenceId() + "_name";
            label.Localize();
        }
    // Done before the return for a missing record, so an icon without one is still added to the
    // rotator.
    if (Engine::UI::Toggle* toggle = locationToggle.Get())
        if (Engine::SceneObject* parent = toggle->Owner()->Parent())
            if (auto* tilt = parent->GetComponent<ZIVIDA::UILabelRotator>()) tilt->AddLocation(this);
    if (!record) return;
    if (Owner()) Owner()->SetName(record->ReferenceId());
    if (Engine::UI::Toggle* toggle = locationToggle.Get())
        toggle->SetGroup(Get<Engine::UI::ToggleGroup*>(parameters, 0));
    // The handler holds the icon weakly, so a notice that arrives after the icon is gone does
    // nothing.
    Engine::Ref<ItemLocationIcon> self(this);
    changes = record->OnChangedItem.Connect([self] {
        if (ItemLocationIcon* icon = self.Get()) icon->UpdateData();
    });
    if (Engine::SceneObject* lock = lockedObject.Get())
        if (GetWorld()) GetWorld()->Destroy(lock);
    lockedObject.Reset();
    UpdateData();
}

// Safe to repeat: it runs from Initialize and on each change notice. Without a record or its
// reference the icon keeps its present look.
void ItemLocationIcon::UpdateData() {
    ZIVIDA::DataLocation* record = dataLocation.Get();
    ZIVIDA::ReferenceLocation* reference = record ? record->Reference() : nullptr;
    if (!reference) return;
    if (Engine::UI::Image* picture = locationIcon.Get()) {
        // Stays false for a ready location and for one whose sprite is missing. Only the image
        // component is switched off by it, so the animated picture, a child of the same object,
        // remains visible.
        bool shown = false;
        if (!reference->isReady) {
            if (ZIVIDA::SpriteExists(ResourcesLoader(), reference->IconComplete(), "[ItemLocationIcon] " + Name())) {
                picture->SetSpritePath(reference->IconComplete());
                shown = true;
            }
        } else if (!animated && !reference->animatedIcon.empty() && GetWorld()) {
            // The animated picture is drawn 74 times its template's size. It stays at scale 1 in a
            // holder of that scale: its own show pulse scales it about the scale it was made with,
            // which would otherwise take it back to the template's size.
            Engine::SceneObject* holder = Engine::UI::CreateUIObject(*GetWorld(), "AnimatedIcon", picture->Owner());
            holder->SetLocalScale(glm::vec3(74.0f));
            if (Engine::SceneObject* made = ZIVIDA::CreateTemplate(ResourcesLoader(), *GetWorld(), reference->animatedIcon,
                                                                   holder, "[ItemLocationIcon] " + Name())) {
                // An offset kept from the template would be enlarged by the holder too: 1 unit
                // would become 74.
                made->SetLocalPosition(glm::vec3(0.0f));
                animated.Reset(made);
            } else {
                // Removes the empty holder, since animated stays unset and the next change notice
                // tries again with a new one.
                GetWorld()->Destroy(holder);
            }
        }
        // A ready location shows only its animated picture.
        picture->SetEnabled(shown);
    }
    if (Engine::SceneObject* badge = comingSoon.Get()) badge->SetActive(!reference->isReady);
    if (Engine::SceneObject* glow = defaultGlow.Get()) glow->SetActive(!reference->isReady);
}

void ItemLocationIcon::OnItemClick() {
    ZIVIDA::DataLocation* record = dataLocation.Get();
    ZIVIDA::ReferenceLocation* reference = record ? record->Reference() : nullptr;
    if (!reference) return;
    // Checked before input is blocked, so a refused tap has no block to lift.
    if (!reference->isReady) {
        PlaySound(soundOnBlockedClick);
        return;
    }
    ZIVIDA::InputBlock::BlockInput();
    PlaySound(soundOnClick);
    Engine::UI::Image* picture = locationIcon.Get();
    // Pulsing the picture's object carries the animated picture along, as it hangs below it;
    // without a picture the whole icon pulses.
    Engine::SceneObject* pulsed = picture ? picture->Owner() : Owner();
    Engine::Ref<ItemLocationIcon> self(this);
    ZIVIDA::PulseThen(pulsed, [self] {
        // With the icon gone the page is never requested, so the block is lifted here.
        if (!self) {
            ZIVIDA::InputBlock::UnblockInput();
            return;
        }
        ZIVIDA::LoadingScreen::Run([self] {
            if (ItemLocationIcon* icon = self.Get()) icon->OnItemClickResult();
        });
    });
}

void ItemLocationIcon::OnItemClickResult() {
    ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::GameMode, dataLocation.Get()));
}

void ItemLocationIcon::Select() {
    if (Engine::UI::Toggle* toggle = locationToggle.Get()) toggle->SetIsOn(true);
}

void ItemLocationIcon::UpdateTexts() {
    for (auto& text : texts)
        if (WarpText* warp = text.Get()) warp->UpdateLabel();
}

// The parent of the first text, looked up on first use and again if the stored object has been
// destroyed; nullptr when there are no texts.
Engine::SceneObject* ItemLocationIcon::Rotator() {
    if (!rotator && !texts.empty())
        if (WarpText* first = texts.front().Get()) rotator.Reset(first->Owner()->Parent());
    return rotator.Get();
}

void ItemLocationIcon::DestroySelf() {
    if (Owner() && GetWorld()) GetWorld()->Destroy(Owner());
}

} // namespace Qorv::UI
