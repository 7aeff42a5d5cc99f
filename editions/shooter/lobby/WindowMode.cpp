/*
 * Rebuilds the list of battle maps whenever the window is shown, taking the maps from the scene
 * service and creating a row for each.
 */
#include "editions/shooter/lobby/WindowMode.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMapEntity.h"
#include "core/contracts/ISceneManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "editions/shooter/ShooterService.h"

namespace Qorv::UI {

std::string WindowMode::Description() const { return "[WindowMode] " + Owner()->Name(); }

void WindowMode::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    auto* scenes = ShooterService<ISceneManager>(Qorv::StaticType::SceneManager);
    // Without a scene service the list is empty: the old rows are still cleared and no new ones
    // appear.
    const std::vector<IMapEntity*> maps = scenes ? scenes->GetMapsByType(MapType::Battle) : std::vector<IMapEntity*>();
    Engine::Log::Warning(ExtensionMethods::Format("'{0}' show: maps: '{1}'", Owner()->Name(), maps.size()), this);
    // Cleared before filling, or reopening would list the maps twice.
    items.Clear();
    // Rows go directly under the window's object when no root is set.
    Engine::SceneObject* parent = mapsRoot.Get() ? mapsRoot.Get() : Owner();
    for (IMapEntity* map : maps) items.Create(UIItemType::ItemMap, parent, MessageParameters(dynamic_cast<Engine::Object*>(map)));
}

} // namespace Qorv::UI
