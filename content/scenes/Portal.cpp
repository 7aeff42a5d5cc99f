/*
 * Starts a bundle scene load when the local player's unit touches the portal. A touch is narrowed
 * step by step: a unit must be found on the object or its parents, it must be the local player's,
 * and the bundle service must exist.
 */
#include "content/scenes/Portal.h"

#include "content/bundles/IAssetBundlesLoader.h"
#include "core/contracts/IUnit.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/AssetBundleType.h"
#include "engine/Log.h"
#include "content/bundles/AssetBundlesLoader.h"
#include "content/scenes/Scenes.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Qorv {

void Portal::OnStarted() {
    if (sceneName.empty() && Owner()) sceneName = Owner()->Name();
}

void Portal::OnTouchEnter(Engine::SceneObject* other) {
    if (!other) return;
    IUnit* unit = other->GetComponentInParent<IUnit>();
    if (!unit) return;
    Engine::Log::Info("[Portal] " + (Owner() ? Owner()->Name() : std::string()) + " touched by " + other->Name(), this);
    if (!unit->IsMine()) return;
    auto* bundles = ExtensionsBase::Exists(Qorv::StaticType::AssetBundlesLoader)
                        ? ExtensionsBase::Instance<IAssetBundlesLoader>(Qorv::StaticType::AssetBundlesLoader)
                        : nullptr;
    if (!bundles) {
        Engine::Log::Error("[Portal] no asset bundle service to load '" + sceneName + "' from", this);
        return;
    }
    bundles->LoadScene(AssetBundleType::Scenes, sceneName);
    // Switched off only after a request was made; the path without a service returns earlier and
    // leaves the portal active for a later touch.
    if (Owner()) Owner()->SetActive(false);
}

} // namespace Qorv
