#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"

namespace Engine {
class SceneObject;
}
namespace Qorv {
class ISubscriber;
}
namespace Qorv::UI {
class UIBase;
}

// What the round's timer and kills panels share.
namespace Qorv::MABBEX::HudParts {

/// The panel starts: it listens to the page router and its object is active.
void Start(UI::UIBase& panel, ISubscriber& subscriber);

/// Message::HidePanels [bool]: the object is hidden for true and shown for false. Whether the
/// message was that one.
bool FollowHidePanels(Engine::SceneObject* object, Qorv::Message message, const MessageParameters& parameters);

} // namespace Qorv::MABBEX::HudParts
