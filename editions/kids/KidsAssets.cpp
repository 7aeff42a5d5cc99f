/*
 * Turns resource paths from designer records into pictures and object copies, and plays the tap
 * pulse. SpriteExists and CreateTemplate both pass their path through IsInsideAssets first, then
 * use the given loader, or load straight from the assets when it is null. The who argument serves
 * only the error messages.
 */
#include "editions/kids/KidsAssets.h"

#include "content/ObjectTemplate.h"
#include "content/SpriteAsset.h"
#include "core/contracts/IResourcesLoader.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "core/registry/ExtensionsBase.h"
#include "ui/tweens/TweenExtensions.h"

namespace Qorv::ZIVIDA {

bool IsInsideAssets(std::string_view path, std::string_view who) {
    if (path.empty()) return false;
    bool inside = path.front() != '/' && path.find('\0') == std::string_view::npos &&
                  path.find('\\') == std::string_view::npos;
    size_t start = 0;
    // Checks the path piece by piece between slashes: "a/../b" fails at its second piece, while
    // "a..b" is one harmless piece and passes. The bound includes path.size(), so a path ending in
    // a slash yields one last empty piece.
    while (inside && start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") inside = false;
        start = end + 1;
    }
    if (!inside)
        Engine::Log::Error(std::string(who) + ": the path '" + std::string(path) +
                           "' leaves the assets; nothing is loaded from it");
    return inside;
}

bool SpriteExists(IResourcesLoader* loader, std::string_view path, std::string_view who) {
    if (!IsInsideAssets(path, who)) return false;
    if (loader) return loader->Load<SpriteAsset>(path) != nullptr;
    return SpriteAsset::Load(path) != nullptr;
}

Engine::SceneObject* CreateTemplate(IResourcesLoader* loader, Engine::World& world, std::string_view path,
                                    Engine::SceneObject* parent, std::string_view who) {
    if (!IsInsideAssets(path, who)) return nullptr;
    if (loader) {
        auto* found = loader->Load<ObjectTemplate>(path);
        if (!found) {
            Engine::Log::Error(std::string(who) + ": no template at '" + std::string(path) + "'");
            return nullptr;
        }
        return found->Instantiate(world, parent);
    }
    // Without a loader the template belongs to this call and is freed on return, once the copy has
    // been made.
    std::unique_ptr<ObjectTemplate> loaded = ObjectTemplate::Load(path);
    if (!loaded) {
        Engine::Log::Error(std::string(who) + ": no template at '" + std::string(path) + "'");
        return nullptr;
    }
    return loaded->Instantiate(world, parent);
}

} // namespace Qorv::ZIVIDA

namespace Qorv::ZIVIDA {

void PulseThen(Engine::SceneObject* object, std::function<void()> then) {
    if (!object || !ExtensionsBase::Exists(StaticType::TweenAnimation)) {
        if (then) then();
        return;
    }
    // An x scale of 1 shrinks to 0.9 and comes back.
    UI::TweenExtensions::TweenScale(object, std::move(then), object->LocalScale().x - 0.1f, 0.15f,
                                    UI::TweenMode::PingPong, 1);
}

} // namespace Qorv::ZIVIDA
