/*
 * Drives a loop of rises: Activate places the balloon and calls Move, Move starts a position
 * tween, and the tween's end calls OnRiseEnd, which calls Move again while the balloon is
 * activated. A tap hides the picture without touching that loop, which is why the picture can
 * return at the next start.
 */
#include "editions/kids/victory/ItemBalloon.h"

#include "editions/kids/KidsAssets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "ui/UISound.h"
#include "ui/tweens/TweenExtensions.h"

#include <filesystem>

namespace Qorv::UI {

std::string ItemBalloon::Id() const { return std::string(ToString(type)) + (Owner() ? Owner()->Name() : std::string()); }

void ItemBalloon::ShowPicture(bool show) {
    if (Engine::UI::Image* picture = image.Get()) picture->Owner()->SetActive(show);
}

void ItemBalloon::Activate(const std::string& sprite) {
    if (Engine::UI::Image* picture = image.Get()) picture->SetSpritePath(sprite);
    Activate();
}

void ItemBalloon::Activate() {
    activated = true;
    Engine::SceneObject* self = Owner();
    if (!self) return;
    self->SetLocalPosition(glm::vec3(0.0f));
    // Read after the local position is zeroed, so it holds the parent's origin in world space, the
    // point OnRiseEnd returns to.
    startPos = self->Position();
    ShowPicture(true);
    Move();
}

void ItemBalloon::Deactivate() {
    // The running tween is left alone; its end finds this flag false and begins no further rise.
    activated = false;
    ShowPicture(false);
}

void ItemBalloon::Move() {
    Engine::SceneObject* self = Owner();
    if (!self) return;
    // The start is the parent's origin, so the rise runs along the parent's up from there.
    const glm::vec3 target = glm::vec3(0.0f, fullHeight, 0.0f);
    // A new activation during a rise replaces that rise.
    TweenExtensions::StopAllTweens(self);
    lastRiseTime = Engine::Random::Range(minTime, maxTime);
    // The number ties a callback to its own tween. If rise 1 is replaced by rise 2, a late
    // callback carrying 1 no longer matches the counter and is ignored.
    const int rise = ++rises;
    // The callback holds a reference and not a bare pointer, since the balloon may be destroyed
    // before the tween ends.
    Engine::Ref<ItemBalloon> me(this);
    TweenExtensions::TweenPosition(
        self, [me, rise] {
            if (ItemBalloon* balloon = me.Get()) balloon->OnRiseEnd(rise);
        },
        glm::vec3(0.0f), target, lastRiseTime, TweenMode::OneWay, 1, 0.0f);
}

void ItemBalloon::OnRiseEnd(int rise) {
    // A rise restarted by a new activation ends the old one without a word.
    if (rise != rises) return;
    Engine::SceneObject* self = Owner();
    if (!self) return;
    self->SetPosition(startPos);
    if (!activated) return;
    ShowPicture(true);
    self->SetActive(true);
    Move();
}

void ItemBalloon::OnClick() {
    Engine::UI::Image* picture = image.Get();
    std::string name = picture ? std::filesystem::path(picture->GetSprite().path).stem().string() : std::string();
    ShowPicture(false);
    PlaySound(popSound);
    // Only the last character counts: "red3" gives 3 and picks deathObjects[2], while "red12"
    // gives 2. A name ending in 0 or a letter gives 0, so the balloon pops with its sound but
    // without an effect.
    const int n = !name.empty() && name.back() >= '1' && name.back() <= '9' ? name.back() - '0' : 0;
    if (n < 1 || n > static_cast<int>(deathObjects.size())) return;
    Engine::SceneObject* self = Owner();
    Engine::World* world = GetWorld();
    if (!self || !world) return;
    Engine::SceneObject* made =
        ZIVIDA::CreateTemplate(ResourcesLoader(), *world, deathObjects[static_cast<size_t>(n - 1)], self->Parent(), "[ItemBalloon] " + self->Name());
    if (!made) return;
    // Layout is settled before the world position is written, so the effect appears at the
    // balloon's present height.
    Engine::UI::CanvasSystem::Of(*world).ResolveLayout();
    made->SetPosition(self->Position());
    made->SetLocalScale(glm::vec3(1.0f));
    pops.emplace_back(made);
}

} // namespace Qorv::UI
