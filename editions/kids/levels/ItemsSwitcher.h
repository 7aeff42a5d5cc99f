#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv::UI {

/// Turns a group of objects from their playing look (forDisable) to their finished look
/// (forEnable). Every Message::Victory on the UI bus switches it on, whatever level won; it hears
/// the bus from its start (its object's first activation) to its destruction. With blink the
/// objects that go pulse to 1.2 and back (0.2 s each way) and go one by one; the finished look
/// comes in after the last.
///
/// Designer fields: "delay" (0.5), "blink" (false), "forDisable", "forEnable".
class ItemsSwitcher : public Engine::Behaviour, public ISubscriber {
public:
    float delay = 0.5f;
    bool blink = false;
    std::vector<Engine::Ref<Engine::SceneObject>> forDisable;
    std::vector<Engine::Ref<Engine::SceneObject>> forEnable;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, delay);
        QORV_FIELD(v, blink);
        QORV_FIELD(v, forDisable);
        QORV_FIELD(v, forEnable);
    }

    /// "[ItemsSwitcher] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Message message, const MessageParameters& parameters) override;

    /// True: the finished look (through the blink when set); false: the playing look.
    void On(bool direction);
    void BlinkAndDisable();
    void Switch(bool direction) { On(direction); }
    /// On(direction) after delay seconds.
    void SwitchRoutine(bool direction);
    void OnVictory() { On(true); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine Delayed(Engine::Ref<ItemsSwitcher> self, bool direction);
    int blinking = 0;
    bool subscribed = false;
};

} // namespace Qorv::UI
