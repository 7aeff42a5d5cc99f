#pragma once

#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace Qorv::UI {

/// The room's waiting panel: shown when this peer joins a room (JoinRoom), it counts the room's
/// players (the connector's PlayersCount on every Connected and Disconnected) and shows the
/// seconds before the start (NetEvent::PrepareToStartBattle [seconds]) until the battle starts
/// (NetEvent::StartBattle), which hides it. It hears the UI service and the network event
/// dispatcher.
///
/// Designer fields: "count", "timer", "timerPanel".
class PanelWaiting : public SceneBehaviourBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Text> count;
    Engine::Ref<Engine::UI::Text> timer;
    Engine::Ref<Engine::SceneObject> timerPanel;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, count);
        QORV_FIELD(v, timer);
        QORV_FIELD(v, timerPanel);
    }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowTimer(bool show);
};

} // namespace Qorv::UI
