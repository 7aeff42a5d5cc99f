#pragma once

#include "content/Resource.h"
#include "content/audio/SoundMixer.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Engine::Audio {
class AudioClip;
}

namespace Qorv {

/// One designer sound row of the sound service: an id, a label ("resource", shown in log lines), the
/// mixer kind it plays through, the clip's path below "Sounds/" and the shortest interval between
/// two plays of the id. Designer fields after those of Resource: "mixer", "path", "time".
class SFXEffect : public Resource {
public:
    SoundMixer mixer = SoundMixer::None;
    /// The clip's path below "Sounds/" in the resources ("UI/click").
    std::string path;
    /// Seconds of game time between two plays of this id through Play; 0 or less: no limit.
    float time = 0.0f;

    float Time() const { return time; }
    SoundMixer Mixer() const { return mixer; }
    /// The clip, loaded through the resources loader from "Sounds/" + path at the first use. A
    /// missing clip logs the warning "Clip {path} did not found!" and is asked for again next time.
    Engine::Audio::AudioClip* Clip();

    void DeclareFields(Engine::FieldVisitor& v) {
        Resource::DeclareFields(v);
        QORV_FIELD(v, mixer);
        QORV_FIELD(v, path);
        QORV_FIELD(v, time);
    }

private:
    // The loader owns the clip.
    Engine::Ref<Engine::Audio::AudioClip> clip;
};

} // namespace Qorv
