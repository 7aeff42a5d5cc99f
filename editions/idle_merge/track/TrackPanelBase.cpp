/*
 * Connects a track panel to the player's board and calls OnBoardChanged when there is something to
 * show. Start tries the board at once; if there is none yet, the ProfileLoaded message brings it
 * later. Both ways go through Listen, which keeps one connection at a time.
 */
#include "editions/idle_merge/track/TrackPanelBase.h"

#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

void TrackPanelBase::OnStarted() {
    Initial();
    ExtensionsBase::AddSubscriber(StaticType::UI, this);
}

void TrackPanelBase::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(StaticType::UI, this);
}

void TrackPanelBase::Initial() {
    Qorv::DataSlots* board = GetDatas<Qorv::DataSlots>(ReferenceType::Slots);
    if (!board) {
        Engine::Log::Warning(Description() + ": there is no player board yet; it is shown when the profile has loaded", this);
        return;
    }
    Listen(board);
    OnBoardChanged();
}

void TrackPanelBase::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message != Qorv::Message::ProfileLoaded) return;
    if (Qorv::DataSlots* board = GetDatas<Qorv::DataSlots>(ReferenceType::Slots)) Listen(board);
    // Runs even when the board is the same object, since loading may have changed what it holds.
    if (dataSlots) OnBoardChanged();
}

void TrackPanelBase::Listen(Qorv::DataSlots* board) {
    // The same board with a live connection is left alone; connecting again would only repeat the
    // work.
    if (board == dataSlots.Get() && boardChanges.Connected()) return;
    Forget();
    dataSlots.Reset(board);
    if (!board) return;
    // The handler holds a handle instead of the bare pointer, so a change heard after the panel is
    // gone does nothing.
    const Engine::Ref<TrackPanelBase> self(this);
    boardChanges = board->OnChangedCollection.Connect([self] {
        if (TrackPanelBase* panel = self.Get()) panel->OnBoardChanged();
    });
}

void TrackPanelBase::Forget() {
    boardChanges.Disconnect();
    dataSlots.Reset();
}

std::string TrackPanelBase::Description() const { return std::string("[") + PanelName() + "] " + Name(); }

void TrackPanelBase::SetDescription(const std::string& value) { Owner()->SetName(value); }

} // namespace Qorv
