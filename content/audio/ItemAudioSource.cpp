/*
 * Broadcasts the source on start; an unset reference still sends the message, with nullptr as the
 * source.
 */
#include "content/audio/ItemAudioSource.h"

#include "core/bus/Message.h"
#include "engine/SceneObject.h"

namespace Qorv {

std::string ItemAudioSource::Description() const {
    return "[ItemAudioSource] " + (Owner() ? Owner()->Name() : std::string());
}

void ItemAudioSource::OnStarted() {
    Event(Qorv::Message::SetAudioSource, {audioSource.Get(), type, this});
}

} // namespace Qorv
