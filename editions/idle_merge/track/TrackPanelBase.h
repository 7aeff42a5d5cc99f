#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv {

class DataSlots;

/// Base of the panels that show the player's board (the board's own panel, PanelSlots, and the
/// track's panels): a panel takes the board when it starts, follows the board's change notice
/// until it is destroyed, and shows the board through OnBoardChanged each time. It listens to the
/// UI service for Message::ProfileLoaded, so a panel that started before the profile read the
/// board shows it then.
class TrackPanelBase : public UI::UIBase, public ISubscriber {
public:
    /// The player's board, or nullptr.
    Qorv::DataSlots* DataSlots() const { return dataSlots.Get(); }

    /// Takes the player's board, listens to it and shows it (a warning when there is none yet).
    void Initial();

    // ISubscriber
    /// "[<panel class>] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    /// ProfileLoaded: takes the board again and shows it.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    /// The class name that starts the panel's log lines.
    virtual const char* PanelName() const = 0;
    /// Shows the board (DataSlots() is set).
    virtual void OnBoardChanged() = 0;

    /// Initial, and subscribes to the UI service.
    void OnStarted() override;
    /// Leaves the board and the UI service.
    void OnDestroyed() override;

private:
    void Listen(Qorv::DataSlots* board);
    void Forget();

    Engine::Ref<Qorv::DataSlots> dataSlots;
    Engine::Connection boardChanges;
};

} // namespace Qorv
