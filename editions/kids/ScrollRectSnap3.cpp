#include "editions/kids/ScrollRectSnap3.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLocationIcon.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

namespace Qorv::ZIVIDA {

// ---- the shared part ----

void ScrollRectSnapBase::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

GameManagerWumpe* ScrollRectSnapBase::Manager() {
    if (!gameManagerWumpe) gameManagerWumpe.Reset(GameManagerWumpe::Find());
    return gameManagerWumpe.Get();
}

void ScrollRectSnapBase::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    Manager();
    originalSpeed = speed;
    if (Engine::UI::ScrollRect* view = scrollRect.Get()) content.Reset(view->Content());
    possibleTargets.clear();
    SetContentX(contentStartOffset);
}

void ScrollRectSnapBase::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void ScrollRectSnapBase::SetContentX(float x) {
    if (Engine::UI::RectTransform* rect = content.Get()) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void ScrollRectSnapBase::OnBeginDrag(Engine::UI::PointerEventData&) {
    dragging = true;
    canSnap = false;
}

void ScrollRectSnapBase::OnEndDrag(Engine::UI::PointerEventData&) {
    dragging = false;
    canSnap = false;
}

float ScrollRectSnapBase::X(const Engine::SceneObject* anchor) const {
    if (!anchor) return 0.0f;
    // Reading the content's rectangle first lays out what changed (a rotation of the icons).
    if (Engine::UI::RectTransform* rect = content.Get()) rect->GetRect();
    const Engine::UI::ScrollRect* view = scrollRect.Get();
    const float centre = view && view->Owner() ? view->Owner()->Position().x : 0.0f;
    return anchor->Position().x - centre;
}

void ScrollRectSnapBase::Snap(float value) {
    Engine::UI::RectTransform* rect = content.Get();
    if (!rect) return;
    // value is in world units; the content moves in its parent's.
    float scale = 1.0f;
    if (Engine::SceneObject* parent = rect->Owner()->Parent()) {
        const float s = glm::length(glm::vec3(parent->LocalToWorld()[0]));
        if (s > 0.0f) scale = s;
    }
    const glm::vec2 position = rect->AnchoredPosition();
    rect->SetAnchoredPosition({position.x + value / scale, position.y});
}

void ScrollRectSnapBase::SnapImmediately() {
    if (Engine::SceneObject* anchor = target.Get()) Snap(-X(anchor));
}

Engine::SceneObject* ScrollRectSnapBase::FindNearestValue() const {
    Engine::SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& anchor : possibleTargets) {
        Engine::SceneObject* live = anchor.Get();
        if (!live) continue;
        const float distance = std::fabs(X(live));
        if (distance < best) {
            best = distance;
            nearest = live;
        }
    }
    return nearest;
}

int ScrollRectSnapBase::IndexOf(const Engine::SceneObject* anchor) const {
    if (!anchor) return -1;
    for (size_t i = 0; i < possibleTargets.size(); ++i)
        if (possibleTargets[i].Get() == anchor) return static_cast<int>(i);
    return -1;
}

void ScrollRectSnapBase::CollectTargets() {
    possibleTargets.clear();
    Engine::UI::RectTransform* rect = content.Get();
    if (!rect) return;
    const auto& children = rect->Owner()->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        Engine::SceneObject* icon = children[i];
        if (!icon || icon->ChildCount() == 0) continue;
        Engine::SceneObject* anchor = icon->Child(icon->ChildCount() - 1);
        anchor->SetName(std::to_string(i));
        possibleTargets.emplace_back(anchor);
    }
}

Engine::SceneObject* ScrollRectSnapBase::PlayedTarget() {
    GameManagerWumpe* manager = Manager();
    DataLocation* played = manager ? manager->CurrentLocationData() : nullptr;
    for (const auto& anchor : possibleTargets) {
        Engine::SceneObject* live = anchor.Get();
        Engine::SceneObject* icon = live ? live->Parent() : nullptr;
        auto* item = icon ? icon->GetComponent<UI::ItemLocationIcon>() : nullptr;
        if (!item) continue;
        // Nothing played yet: the first location of the collection.
        if (played ? item->GetDataLocation() == played
                   : (manager && item->GetDataLocation() == manager->GetDataLocation(0)))
            return live;
    }
    return nullptr;
}

bool ScrollRectSnapBase::MoveTowardTarget(float dt) {
    Engine::SceneObject* anchor = target.Get();
    if (!anchor) return false;
    Snap(-X(anchor) * std::min(1.0f, speed * dt));
    if (std::fabs(X(anchor)) <= speedMinThreshold) {
        speed = 0.0f;
        SnapImmediately();
        return true;
    }
    return false;
}

// ---- the endless carousel ----

void ScrollRectSnap3::OnStarted() {
    ScrollRectSnapBase::OnStarted();
    StartRoutine(Prepare(Engine::Ref<ScrollRectSnap3>(this)));
}

Engine::Routine ScrollRectSnap3::Prepare(Engine::Ref<ScrollRectSnap3> self) {
    co_await Engine::EndOfFrame{};
    ScrollRectSnap3* snap = self.Get();
    if (!snap) co_return;
    snap->CollectTargets();
    // Without icons there is no first anchor: the carousel stays idle.
    if (snap->possibleTargets.empty()) co_return;
    snap->target = snap->possibleTargets.front();
    snap->cachedTarget = snap->possibleTargets.front();
    snap->ShiftRight(2);
    snap->SnapImmediately();
    snap->canSnap = true;
    if (Engine::SceneObject* played = snap->PlayedTarget()) snap->target.Reset(played);
}

void ScrollRectSnap3::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::RequestPage || ExtensionMethods::Get<Page>(parameters, 0) != Page::Base) return;
    cachedTarget = target;
    if (Engine::SceneObject* played = PlayedTarget()) target.Reset(played);
    dragging = false;
    canSnap = false;
    skipTargetSearch = true;
    SnapImmediately();
}

void ScrollRectSnap3::MoveLeft() {
    if (possibleTargets.empty()) return;
    cachedTarget = target;
    const int index = IndexOf(target.Get());
    const int count = static_cast<int>(possibleTargets.size());
    target = possibleTargets[static_cast<size_t>(index <= 0 ? count - 1 : index - 1)];
    dragging = false;
    canSnap = false;
    skipTargetSearch = true;
}

void ScrollRectSnap3::MoveRight() {
    if (possibleTargets.empty()) return;
    cachedTarget = target;
    const int index = IndexOf(target.Get());
    const int count = static_cast<int>(possibleTargets.size());
    target = possibleTargets[static_cast<size_t>(index < 0 || index + 1 >= count ? 0 : index + 1)];
    dragging = false;
    canSnap = false;
    skipTargetSearch = true;
}

void ScrollRectSnap3::RebuildLayout() {
    if (Engine::UI::RectTransform* rect = content.Get()) {
        rect->MarkLayoutDirty();
        rect->GetRect();
    }
}

void ScrollRectSnap3::ShiftRight(int cycles) {
    Engine::UI::RectTransform* rect = content.Get();
    if (!rect) return;
    Engine::SceneObject* row = rect->Owner();
    for (int c = 0; c < cycles && row->ChildCount() > 1; ++c) row->Child(row->ChildCount() - 1)->SetSiblingIndex(0);
    RebuildLayout();
}

void ScrollRectSnap3::ShiftLeft(int cycles) {
    Engine::UI::RectTransform* rect = content.Get();
    if (!rect) return;
    Engine::SceneObject* row = rect->Owner();
    for (int c = 0; c < cycles && row->ChildCount() > 1; ++c) row->Child(0)->SetAsLastSibling();
    RebuildLayout();
}

void ScrollRectSnap3::ResetScrollRect() {
    if (Engine::UI::ScrollRect* view = scrollRect.Get()) {
        view->SetEnabled(false);
        view->SetEnabled(true);
    }
    dragging = false;
    canSnap = false;
}

void ScrollRectSnap3::OnFrame() {
    Engine::UI::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    if (dragging) {
        if (std::fabs(view->Velocity().x) > scrollMaxVelocity) ResetScrollRect();
        return;
    }
    if (canSnap) {
        view->SetVelocity({0.0f, view->Velocity().y});
        if (speed <= 0.0f) return;
        MoveTowardTarget(static_cast<float>(Engine::Time::DeltaTime()));
        return;
    }
    if (std::fabs(view->Velocity().x) < velocityThreshold) Settle();
}

void ScrollRectSnap3::Settle() {
    if (skipTargetSearch) {
        skipTargetSearch = false;
    } else {
        cachedTarget = target;
        target.Reset(FindNearestValue());
    }
    canSnap = true;
    speed = originalSpeed;
    int n = IndexOf(cachedTarget.Get());
    const int a = IndexOf(target.Get());
    if (n < 0 || a < 0) return;
    const int count = static_cast<int>(possibleTargets.size());
    if (X(cachedTarget.Get()) > X(target.Get())) {
        int steps = 0;
        while (n != a) {
            n = n - 1 < 0 ? count - 1 : n - 1;
            ++steps;
        }
        ShiftRight(steps);
        Snap(-std::fabs(X(cachedTarget.Get()) - X(target.Get())));
    } else {
        int steps = 0;
        while (n != a) {
            n = n + 1 >= count ? 0 : n + 1;
            ++steps;
        }
        ShiftLeft(steps);
        Snap(std::fabs(X(cachedTarget.Get()) - X(target.Get())));
    }
}

// ---- the finite carousel ----

void ScrollRectSnap2::OnStarted() {
    ScrollRectSnapBase::OnStarted();
    StartRoutine(Prepare(Engine::Ref<ScrollRectSnap2>(this)));
}

Engine::Routine ScrollRectSnap2::Prepare(Engine::Ref<ScrollRectSnap2> self) {
    co_await Engine::EndOfFrame{};
    ScrollRectSnap2* snap = self.Get();
    if (!snap) co_return;
    snap->CollectTargets();
    if (snap->possibleTargets.empty()) co_return;
    // The fourth icon when the row has four; a shorter row starts on its last.
    const size_t start = std::min<size_t>(3, snap->possibleTargets.size() - 1);
    snap->target = snap->possibleTargets[start];
    snap->SetContentX(snap->contentStartOffset);
}

void ScrollRectSnap2::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message != Qorv::Message::RequestPage) return;
    if (Engine::SceneObject* played = PlayedTarget()) target.Reset(played);
    SnapImmediately();
}

void ScrollRectSnap2::OnLateFrame() {
    Engine::UI::ScrollRect* view = scrollRect.Get();
    if (!view || dragging || possibleTargets.empty()) return;
    if (canSnap) {
        view->SetVelocity({0.0f, view->Velocity().y});
        if (speed <= 0.0f) return;
        Engine::SceneObject* anchor = target.Get();
        if (!anchor) return;
        sign = X(anchor) > 0.0f ? -1 : 1;
        if (MoveTowardTarget(static_cast<float>(Engine::Time::DeltaTime()))) return;
        const float x = X(anchor);
        // The glide also ends when it has carried the target over the centre.
        if ((x > 0.0f && sign == 1) || (x < 0.0f && sign == -1)) {
            speed = 0.0f;
            SnapImmediately();
        }
        return;
    }
    if (std::fabs(view->Velocity().x) < velocityThreshold) {
        target.Reset(FindNearestValue());
        speed = originalSpeed;
        canSnap = true;
    }
}

} // namespace Qorv::ZIVIDA
