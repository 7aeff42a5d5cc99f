/*
 * Binds component classes to the text names by which data files ask for them. Class and name are
 * separate here: the template argument is the C++ type, the string is what the data must spell.
 * The list runs through resources, effects, scenes, spawns and lines, then hands over to
 * RegisterAudioServices for sound and music.
 */
#include "content/ContentComponents.h"

#include "content/ResourcesLoader.h"
#include "content/SpritesCollector.h"
#include "content/effects/EffectSettings.h"
#include "content/effects/Effects.h"
#include "content/effects/PutIntoPullByTimer.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/ScenesFromBundles.h"
#include "content/bundles/AssetBundlesLoader.h"
#include "content/scenes/ScenesLoader.h"
#include "content/scenes/Portal.h"
#include "content/lines/Lines.h"
#include "content/lines/LocalLine.h"
#include "content/lines/ObjectActivator.h"
#include "content/lines/TransparencyShift.h"
#include "content/spawns/Hideouts.h"
#include "content/spawns/HideoutSpawner.h"
#include "content/spawns/HideoutMono.h"
#include "content/spawns/SceneObjectsLoader.h"
#include "content/spawns/BonusesLoader.h"

#include "content/audio/AudioServices.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

// The names in this list all differ; a new entry needs one of its own, or two classes would claim
// the same key.
void RegisterContentComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ResourcesLoader>("ResourcesLoader");
    ComponentRegistry::Register<SpritesCollector>("SpritesCollector");
    ComponentRegistry::Register<Effects>("Effects");
    ComponentRegistry::Register<EffectSettings>("EffectSettings");
    // The string has to stay as the data files spell it, even if the class is renamed.
    ComponentRegistry::Register<PutIntoPullByTimer>("PutIntoPullByTimer");
    ComponentRegistry::Register<Scenes>("Scenes");
    ComponentRegistry::Register<ScenesFromBundles>("ScenesFromBundles");
    ComponentRegistry::Register<SceneObjectsLoader>("SceneObjectsLoader");
    ComponentRegistry::Register<BonusesLoader>("BonusesLoader");
    // The SCENE namespace is left out of the name, so moving the class to another namespace needs
    // no change in the data.
    ComponentRegistry::Register<SCENE::Hideouts>("Hideouts");
    ComponentRegistry::Register<SCENE::HideoutSpawner>("HideoutSpawner");
    ComponentRegistry::Register<SCENE::HideoutMono>("HideoutMono");
    ComponentRegistry::Register<Lines>("Lines");
    ComponentRegistry::Register<LocalLine>("LocalLine");
    ComponentRegistry::Register<EFFECTS::ObjectActivator>("ObjectActivator");
    ComponentRegistry::Register<TransparencyShift>("TransparencyShift");
    ComponentRegistry::Register<AssetBundlesLoader>("AssetBundlesLoader");
    ComponentRegistry::Register<ScenesLoader>("ScenesLoader");
    ComponentRegistry::Register<Portal>("Portal");

    RegisterAudioServices();
}

} // namespace Qorv
