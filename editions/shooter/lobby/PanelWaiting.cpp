/*
 * Shows and hides the waiting panel as room and battle messages arrive. OnStarted subscribes to
 * two sources and hides the panel; from then on Reaction does the work, and the panel's visibility
 * and the timer's are switched separately. OnDestroyed gives up both subscriptions.
 */
#include "editions/shooter/lobby/PanelWaiting.h"

#include "action/units/contracts/IConnector.h"
#include "action/units/contracts/NetEvent.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <string>
#include "editions/shooter/ShooterService.h"

namespace Qorv::UI {

std::string PanelWaiting::Description() const { return "[PanelWaiting] " + Owner()->Name(); }

void PanelWaiting::OnStarted() {
    // Both subscriptions must reach the panel while its object is inactive, because JoinRoom is
    // what switches it on.
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::NetEventsDispatcher, this);
    Owner()->SetActive(false);
    ShowTimer(false);
    Engine::Log::Info("ToMatchMaker: disable", this);
}

void PanelWaiting::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::NetEventsDispatcher, this);
}

void PanelWaiting::ShowTimer(bool show) {
    if (Engine::SceneObject* panel = timerPanel.Get()) panel->SetActive(show);
}

void PanelWaiting::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::Connected:
    case Qorv::Message::Disconnected: {
        auto* connector = ShooterService<IConnector>(Qorv::StaticType::Connector);
        // The total is read afresh from the connector instead of being stepped by one, so a
        // repeated message cannot skew it. This also runs while the panel is hidden.
        if (connector && count.Get()) count.Get()->SetText(std::to_string(connector->PlayersCount()));
        break;
    }
    case Qorv::Message::JoinRoom:
        Engine::Log::Info("ToMatchMaker: enable", this);
        // The timer stays hidden here; it appears with PrepareToStartBattle.
        Owner()->SetActive(true);
        break;
    case Qorv::Message::NetMessageReceive: {
        const NetEvent event = ExtensionMethods::Get<NetEvent>(parameters, 0);
        if (event == NetEvent::StartBattle) {
            Owner()->SetActive(false);
            // The timer is hidden along with the panel, so the next room does not open with the
            // old countdown showing.
            ShowTimer(false);
        } else if (event == NetEvent::PrepareToStartBattle) {
            // The index counts among values of the requested type, so 0 is the first int even
            // though the event stands before it: [PrepareToStartBattle, 5] shows "5". There is no
            // local countdown; the number changes when the next such message comes.
            const int seconds = ExtensionMethods::Get<int>(parameters, 0);
            Engine::Log::Warning("PrepareToStartBattle: " + std::to_string(seconds), this);
            ShowTimer(true);
            if (Engine::UI::Text* text = timer.Get()) text->SetText(std::to_string(seconds));
        }
        break;
    }
    default: break;
    }
}

} // namespace Qorv::UI
