/*
 * Holds what the carousels share: measuring how far an anchor is from the centre, moving the
 * content by that distance, and finding the nearest or the played icon. The derived class decides
 * when to do so, and must call CollectTargets once the icons exist, since OnStarted leaves the
 * list empty. Dragging switches canSnap off, and a glide runs while canSnap is on and speed is
 * above 0. Reaching the target sets speed to 0, so originalSpeed keeps the designer's value for
 * the next glide.
 */
#include "editions/kids/ScrollRectSnapBase.h"

#include "core/registry/ExtensionsBase.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLocationIcon.h"
#include "engine/SceneObject.h"

#include <cmath>
#include <limits>

namespace Qorv::ZIVIDA {

void ScrollRectSnapBase::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

GameManagerWumpe* ScrollRectSnapBase::Manager() {
    // Looked up again whenever the reference is empty, so a manager that appears later is still
    // found.
    if (!gameManagerWumpe) gameManagerWumpe.Reset(GameManagerWumpe::Find());
    return gameManagerWumpe.Get();
}

void ScrollRectSnapBase::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    Manager();
    originalSpeed = speed;
    // Must come before SetContentX, which does nothing without the content.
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

// Signed world distance from the view's centre, positive to the right. A null anchor gives 0, the
// same as a centred one.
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
        // Length of the parent's x axis in world space, that is its scale: at 0.5, a value of 100
        // moves the content by 200. A zero scale keeps 1, which avoids dividing by zero.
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
        // Strictly less, so of two anchors at -50 and 50 the earlier in the list wins.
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
        // The last child of an icon serves as its anchor. It is named after the icon's place among
        // the children, which can differ from its list index: if icon 1 has no children, the
        // anchor "2" is at index 1.
        Engine::SceneObject* anchor = icon->Child(icon->ChildCount() - 1);
        anchor->SetName(std::to_string(i));
        possibleTargets.emplace_back(anchor);
    }
}

// Goes from the anchor up to its icon and compares the location data by address. Returns nullptr
// when no icon matches, and callers then keep their target.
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
    // Covers a share of the remaining distance: speed 5 and a 0.02 s frame take 10 %, so 100
    // becomes 90, then 81. The cap at 1 stops a long frame from overshooting.
    Snap(-X(anchor) * std::min(1.0f, speed * dt));
    // Shrinking by a share might never reach 0 exactly, so within the threshold the rest is closed
    // in one move. True is returned only then.
    if (std::fabs(X(anchor)) <= speedMinThreshold) {
        speed = 0.0f;
        SnapImmediately();
        return true;
    }
    return false;
}

} // namespace Qorv::ZIVIDA
