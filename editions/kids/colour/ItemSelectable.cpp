/*
 * Runs a colour item from its record to its last use. SetData fills it and ties it to its queue,
 * OnSelect makes it the service's current colour, and the service then calls OnUse for each
 * matching part. The last use, or the object's destruction, ends in LeaveQueue, which tells the
 * queue once per SetData.
 */
#include "editions/kids/colour/ItemSelectable.h"

#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/colour/SelectedItemControllerZivida.h"
#include "editions/kids/drag/KidsTransforms.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/UISound.h"
#include "ui/tweens/TweenExtensions.h"
#include "editions/kids/colour/ISelectedItemController.h"
#include "editions/kids/drag/IUIContainer.h"
#include "editions/kids/drag/IDraggableObject.h"

namespace Qorv::UI {

namespace {

constexpr float SlideTime = 0.2f;

void SetAlphaOf(Engine::UI::Image* picture, float alpha) {
    if (!picture) return;
    Engine::UI::Color colour = picture->GetColor();
    colour.a = alpha;
    picture->SetColor(colour);
}

} // namespace

void ItemSelectable::SetItem(const ZIVIDA::TypedItem& record) {
    item = record;
    leaveVisible = record.leaveVisible;
    layer = record.layer;
    icon = record.bg;
    type = record.type;
}

void ItemSelectable::SetData(ZIVIDA::IUIContainer* owner, int index, const ZIVIDA::TypedItem& record,
                             Engine::SceneObject* parent) {
    // Without a parent the origin is passed, but it goes unused: the holder is placed only when
    // there is a parent.
    SetData(owner, index, record, parent, parent ? parent->Position() : glm::vec3(0.0f));
}

void ItemSelectable::SetData(ZIVIDA::IUIContainer* owner, int index, const ZIVIDA::TypedItem& record,
                             Engine::SceneObject* parent, glm::vec3 position) {
    SetItem(record);
    queue.Reset(owner);
    // A refilled item belongs to its new queue, so it must be able to report leaving again.
    leftQueue = false;
    usingCount = record.useCount;
    if (!ZIVIDA::LoadSprite(ResourcesLoader(), image.Get(), record.bg) && !record.bg.empty())
        Engine::Log::Warning("[ItemSelectable] " + Name() + ": no picture '" + record.bg + "'", this);
    if (Engine::UI::Canvas* own = canvas.Get()) own->SetSortingOrder(own->SortingOrder() + layer);
    if (Engine::SceneObject* holder = container.Get(); holder && parent) {
        holder->SetParent(parent, index < 0 ? -1 : index);
        holder->SetLocalScale(glm::vec3(1.0f));
        // The holder takes the world position and the item then sits at the holder's origin, so
        // later slides need to move only the holder.
        holder->SetPosition(position);
        if (Owner()) Owner()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (Owner()) {
        Owner()->SetLocalScale(glm::vec3(1.0f));
        if (auto* rect = Engine::UI::RectTransform::Of(Owner())) rect->SetSizeDelta({record.startSize, record.startSize});
    }
}

void ItemSelectable::OnStarted() {
    UIBase::OnStarted();
    // The first item may have been selected by its queue before it started: its frame stays.
    if (!selected) OnReset();
}

void ItemSelectable::OnDestroyed() {
    LeaveQueue();
    UIBase::OnDestroyed();
}

void ItemSelectable::LeaveQueue() {
    if (leftQueue) return;
    ZIVIDA::IUIContainer* owner = queue.Get();
    if (!owner || !ZIVIDA::Standing(owner)) return;
    // Set before the call, because RemoveItem can destroy the holder, and OnDestroyed then comes
    // back here; the flag stops a second removal.
    leftQueue = true;
    owner->RemoveItem(this);
}

void ItemSelectable::OnSelect() {
    selected = true;
    // The service resets the previously selected colour during this call, so its frame goes out
    // before this one lights up.
    if (ZIVIDA::ISelectedItemController* service = ZIVIDA::SelectedItemControllerZivida::Find()) service->Select(this);
    SetAlphaOf(selectFrame.Get(), 1.0f);
}

void ItemSelectable::Select() {
    if (usingCount > 0) OnSelect();
}

void ItemSelectable::OnReset() {
    selected = false;
    SetAlphaOf(selectFrame.Get(), 0.0f);
}

bool ItemSelectable::OnUse() {
    // With a count of 2, the first use leaves 1, plays the use sound and returns false; the second
    // leaves 0, plays the hide sound, takes the item away and returns true.
    if (usingCount < 0) return false;
    --usingCount;
    if (usingCount > 0) {
        PlaySound(use);
        return false;
    }
    PlaySound(hide);
    // The queue decides what happens to the object; an item without a queue just hides itself.
    if (queue) LeaveQueue();
    else if (Owner()) Owner()->SetActive(false);
    return true;
}

void ItemSelectable::DestroySelf() {
    if (Engine::SceneObject* holder = container.Get(); holder && GetWorld()) GetWorld()->Destroy(holder);
}

void ItemSelectable::SlideStart(glm::vec3 pos) {
    // One slide runs at a time. A call during a slide only stores its target, and a newer call
    // replaces it, so after the current slide the item goes straight to the latest place.
    if (busy) {
        slideTargetPos = pos;
        needSlide = true;
        return;
    }
    busy = true;
    needSlide = false;
    // The tween may finish after the item is destroyed, so the callback goes through a handle that
    // can expire instead of using this.
    Engine::Ref<ItemSelectable> self(this);
    TweenExtensions::TweenPosition(container.Get(), [self] {
        ItemSelectable* me = self.Get();
        if (!me) return;
        me->busy = false;
        if (me->needSlide) me->SlideStart(me->slideTargetPos);
    }, pos, SlideTime, TweenMode::OneWay);
    // With no holder to move, busy must not stay set, or later calls would only store their
    // targets.
    if (!container) busy = false;
}

// ---- the colouring part ----

} // namespace Qorv::UI
