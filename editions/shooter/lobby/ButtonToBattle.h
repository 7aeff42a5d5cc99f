#pragma once

#include "core/types/GameMode.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// The lobby's to-battle button: pressed, it disables itself and sends Message::ToBattle
/// [gameMode, true] (or [players, gameMode, true]) through the UI service, where the game-order
/// service takes the battle request. It stays disabled until the base page is shown again
/// (SetPage or SignIn with Page::Base), which shows and enables it.
///
/// Designer fields after UIBase's: "button", "hideOnStart" (true), "gameMode" (Solo).
class ButtonToBattle : public UIBase, public SubscriberSender, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Button> button;
    bool hideOnStart = true;
    GameMode gameMode = GameMode::Solo;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, button);
        QORV_FIELD(v, hideOnStart);
        QORV_FIELD(v, gameMode);
    }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// ToBattle [gameMode, true].
    void ToBattle();
    /// ToBattle [players, gameMode, true].
    void ToBattlePlayers(int players);

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv::UI
