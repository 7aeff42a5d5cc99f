/*
 * Gives a sound row its clip on demand: the first call loads it and later calls return the held
 * reference while the clip exists. Without a loader or a clip the caller gets null.
 */
#include "content/audio/SFXEffect.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace Qorv {

Engine::Audio::AudioClip* SFXEffect::Clip() {
    if (Engine::Audio::AudioClip* loaded = clip.Get()) return loaded;
    if (auto* loader = ExtensionsBase::Instance<IResourcesLoader>(StaticType::ResourcesLoader))
        clip.Reset(loader->Load<Engine::Audio::AudioClip>("Sounds/" + path));
    if (!clip) Engine::Log::Warning(ExtensionMethods::Format("Clip {0} did not found!", path));
    return clip.Get();
}

} // namespace Qorv
