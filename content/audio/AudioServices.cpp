/*
 * Ties each audio component class to the string that identifies it in data files, through one call
 * per class on the component registry.
 */
#include "content/audio/AudioServices.h"

#include "content/audio/ItemAudioSource.h"
#include "content/audio/AudioSourceContainer.h"
#include "content/audio/MusicController.h"
#include "content/audio/MusicControllerSetPage.h"
#include "content/audio/SoundSettingsContinuous.h"
#include "content/audio/SoundSettingsSimple.h"
#include "content/audio/Sounds.h"
#include "content/audio/StepController.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterAudioServices() {
    using Engine::ComponentRegistry;
    // The string is separate from the C++ class name: a class can be renamed without touching data
    // files as long as its string stays, while changing the string breaks files that use the old
    // one.
    ComponentRegistry::Register<Sounds>("Sounds");
    ComponentRegistry::Register<SoundSettingsSimple>("SoundSettingsSimple");
    ComponentRegistry::Register<StepController>("StepController");
    ComponentRegistry::Register<SoundSettingsContinuous>("SoundSettingsContinuous");
    ComponentRegistry::Register<ItemAudioSource>("ItemAudioSource");
    ComponentRegistry::Register<AudioSourceContainer>("AudioSourceContainer");
    ComponentRegistry::Register<MusicController>("MusicController");
    ComponentRegistry::Register<MusicControllerSetPage>("MusicControllerSetPage");
}

} // namespace Qorv
