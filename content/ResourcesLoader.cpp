/*
 * Turns a path and a type into one shared asset: LoadAsset looks in the dictionary, then checks
 * the path, then hands it to the loader registered for the type and stores the result. The loaders
 * sit in one table shared by all instances; RegisterKind changes that table but leaves assets
 * already cached as they are.
 */
#include "content/ResourcesLoader.h"

#include "content/ObjectTemplate.h"
#include "content/SpriteAsset.h"
#include "content/SpritesContainer.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

#include <unordered_map>

namespace Qorv {

namespace {

// A function-local static is built on the first call, so even a RegisterKind that runs during
// static initialisation finds the built-in kinds in place.
std::unordered_map<std::type_index, ResourcesLoader::KindLoader>& Kinds() {
    static std::unordered_map<std::type_index, ResourcesLoader::KindLoader> kinds = [] {
        std::unordered_map<std::type_index, ResourcesLoader::KindLoader> builtIn;
        builtIn.emplace(typeid(ObjectTemplate), [](std::string_view path) -> std::unique_ptr<Engine::Object> {
            return ObjectTemplate::Load(path);
        });
        builtIn.emplace(typeid(SpriteAsset), [](std::string_view path) -> std::unique_ptr<Engine::Object> {
            return SpriteAsset::Load(path);
        });
        builtIn.emplace(typeid(SpritesContainer), [](std::string_view path) -> std::unique_ptr<Engine::Object> {
            return SpritesContainer::Load(path);
        });
        builtIn.emplace(typeid(Engine::Audio::AudioClip), [](std::string_view path) -> std::unique_ptr<Engine::Object> {
            return Engine::Audio::AudioClip::Load(path);
        });
        return builtIn;
    }();
    return kinds;
}

} // namespace

void ResourcesLoader::RegisterKind(std::type_index type, KindLoader load) {
    Kinds().insert_or_assign(type, std::move(load));
}

Engine::Object* ResourcesLoader::LoadAsset(std::string_view path, const std::type_info& type) {
    const std::type_index kind(type);
    auto cached = dictionary.find(KeyLess::View{path, kind});
    // A hit skips the path check, because a path enters the dictionary only after passing it.
    if (cached != dictionary.end()) return cached->second.get();
    if (!Engine::Assets::Resolve(path)) return nullptr;
    // The match is on the exact type: asking for a base class does not find a loader registered
    // for a derived one.
    auto loader = Kinds().find(kind);
    if (loader == Kinds().end()) {
        Engine::Log::Error(Description() + ": no kind of asset of type '" + type.name() + "' is known; '" +
                               std::string(path) + "' is not loaded",
                           this);
        return nullptr;
    }
    std::unique_ptr<Engine::Object> asset = loader->second(path);
    if (!asset) return nullptr;
    // Taken before the move below, which leaves asset empty.
    Engine::Object* taken = asset.get();
    dictionary.emplace(Key{std::string(path), kind}, std::move(asset));
    return taken;
}

} // namespace Qorv
