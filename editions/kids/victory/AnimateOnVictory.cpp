/*
 * Passes the victory message from the UI service on to a list of animators. The component is
 * subscribed from start to destruction, and its Reaction ignores other messages.
 */
#include "editions/kids/victory/AnimateOnVictory.h"

#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/animation/Animator.h"

namespace Qorv::ZIVIDA {

namespace {

// An object called Star gives "[AnimateOnVictory] Star"; a null component or one without an owner
// gives "NULL" in place of the name.
std::string Named(const char* kind, const Engine::Component* component) {
    return std::string("[") + kind + "] " + (component && component->Owner() ? component->Owner()->Name() : "NULL");
}

} // namespace

std::string AnimateOnVictory::Description() const { return Named("AnimateOnVictory", this); }

void AnimateOnVictory::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void AnimateOnVictory::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void AnimateOnVictory::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message == Qorv::Message::Victory) OnVictory();
}

void AnimateOnVictory::OnVictory() {
    if (animators.empty()) return;
    if (!triggerName.empty())
        for (const auto& animator : animators)
            if (Engine::Animator* live = animator.Get()) live->SetTrigger(triggerName);
    // Nothing here sets the bool back to false, so it stays true until something else clears it.
    if (!boolName.empty())
        for (const auto& animator : animators)
            if (Engine::Animator* live = animator.Get()) live->SetBool(boolName, true);
}

} // namespace Qorv::ZIVIDA
