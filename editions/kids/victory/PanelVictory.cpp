/*
 * Turns a victory message into a celebration and a cancel or next-item message into its reset.
 * Reaction starts VictoryRoutine, which may pause and then calls Celebrate; that plays the sound,
 * shows the extra objects, starts the balloons and fades the overlay. Balloons are made at the
 * first celebration and kept in items, so DestroyItems only puts them to rest for the next one.
 * The routine handle covers the pause, and stopping it calls off a celebration that has not begun.
 */
#include "editions/kids/victory/PanelVictory.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/bus/Message.h"
#include "core/registry/StaticType.h"
#include "editions/kids/AlphaGroup.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/victory/ItemBalloon.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasSystem.h"
#include "ui/UISound.h"

namespace Qorv::ZIVIDA {

namespace {
std::string Named(const char* kind, const Engine::Component* component) {
    return std::string("[") + kind + "] " + (component && component->Owner() ? component->Owner()->Name() : "NULL");
}
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool value) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(value);
}
} // namespace

std::string PanelVictory::Description() const { return Named("PanelVictory", this); }

void PanelVictory::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    if (Engine::SceneObject* self = Owner()) alphaGroup.Reset(self->GetComponentInChildren<AlphaGroup>(true));
    itemRandomiser.Reset(static_cast<int>(sprites.size()));
}

void PanelVictory::OnDestroyed() {
    routine.Stop();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

void PanelVictory::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::CancelPage:
    case Qorv::Message::NextItem:
        // Only the stop and its log line depend on a waiting routine. The reset below runs either
        // way, because a celebration already on screen has finished its routine.
        if (routine.IsRunning()) {
            routine.Stop();
            Engine::Log::Info(Description() + " STOPPING ROUTINE", this);
        }
        DestroyItems();
        break;
    case Qorv::Message::Victory:
        // A second victory during the pause replaces the first, so the two do not both celebrate.
        routine.Stop();
        // On an inactive panel no routine is started, and the victory passes without a
        // celebration.
        if (Owner() && Owner()->ActiveInHierarchy())
            routine = StartRoutine(VictoryRoutine(Engine::Ref<PanelVictory>(this), ExtensionMethods::Get<LevelType>(parameters, 0)));
        Engine::Log::Info(Description() + " VICTORY ROUTINE", this);
        break;
    default: break;
    }
}

Engine::Routine PanelVictory::VictoryRoutine(Engine::Ref<PanelVictory> self, LevelType type) {
    if (type != LevelType::Memorize && type != LevelType::ShapeSorting) co_await Engine::WaitSeconds{1.0f};
    // The panel may have been destroyed during the pause, so it is looked up only now and the
    // routine ends quietly if it is gone.
    PanelVictory* panel = self.Get();
    if (!panel) co_return;
    panel->needClose = true;
    if (!panel->root) {
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::CancelPage, MessageParameters());
        co_return;
    }
    panel->Celebrate();
}

void PanelVictory::Celebrate() {
    UI::PlaySound(soundOnVictory);
    for (const auto& object : forEnable) SetActive(object, true);
    ActivateBalloons();
    if (AlphaGroup* overlay = alphaGroup.Get()) overlay->TweenAlpha(0.0f, 0.4f, 1.5f);
}

void PanelVictory::ActivateBalloons() {
    // Refills the pool with one index for each sprite, so with 5 sprites the draws below come from
    // 0 to 4.
    itemRandomiser.Reset(static_cast<int>(sprites.size()));
    if (itemsMade) {
        // Reused balloons keep the picture they were first given, since this overload sets none.
        for (const auto& item : items)
            if (UI::ItemBalloon* balloon = item.Get()) balloon->Activate();
        return;
    }
    // Set before the checks that follow, so creation is attempted once; later victories reuse
    // whatever reached items, even if that is nothing.
    itemsMade = true;
    Engine::World* world = GetWorld();
    if (!world || poss.empty()) return;
    if (sprites.empty()) {
        Engine::Log::Error(Description() + ": no balloon pictures are set in 'sprites'", this);
        return;
    }
    for (const auto& pos : poss) {
        Engine::SceneObject* at = pos.Get();
        // An empty position costs only its own balloon. A template that fails ends the whole loop
        // instead, as the remaining positions would use the same one.
        if (!at) continue;
        Engine::SceneObject* made = CreateTemplate(ResourcesLoader(), *world, templatePath, createPos.Get(), Description());
        if (!made) return;
        // The new rectangles take their layout now, so the start given next moves them.
        Engine::UI::CanvasSystem::Of(*world).ResolveLayout();
        made->SetPosition(at->Position());
        made->SetLocalScale(glm::vec3(1.0f));
        UI::ItemBalloon* balloon = made->GetComponentInChildren<UI::ItemBalloon>(true);
        if (!balloon) {
            Engine::Log::Error(Description() + ": the balloon template '" + templatePath + "' has no ItemBalloon", this);
            // Only balloons are kept in items, so an object without one would stay under its
            // parent with nothing here to reach it. Balloons made earlier in the loop remain.
            world->Destroy(made);
            return;
        }
        balloon->Activate(sprites[static_cast<size_t>(itemRandomiser.PopRandom())]);
        items.emplace_back(balloon);
    }
}

void PanelVictory::DestroyItems() {
    needClose = false;
    // Despite the method's name the balloons survive: they are hidden and stop rising, and items
    // keeps them for the next ActivateBalloons.
    for (const auto& item : items)
        if (UI::ItemBalloon* balloon = item.Get()) balloon->Deactivate();
    SetActive(root, false);
    if (AlphaGroup* overlay = alphaGroup.Get()) overlay->value = 0.0f;
    for (const auto& object : forEnable) SetActive(object, false);
}

} // namespace Qorv::ZIVIDA
