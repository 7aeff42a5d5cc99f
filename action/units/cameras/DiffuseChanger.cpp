/*
 * Swaps the main texture on a set of renderers when a team message arrives, using the team number
 * as an index into a texture list. The list is filled from resource paths on first need, or
 * supplied whole by SetTextures.
 */
#include "action/units/cameras/DiffuseChanger.h"

#include "engine/SceneObject.h"
#include "engine/render/Material.h"

namespace Qorv {

std::string DiffuseChanger::Description() const { return "[DiffuseChanger] " + Name(); }

void DiffuseChanger::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

const std::vector<std::shared_ptr<Engine::Texture>>& DiffuseChanger::Textures() {
    // A flag is tested rather than an empty list, so a list that is legitimately empty is not
    // loaded again. Each path adds one entry in order, which keeps index and team number aligned.
    if (!texturesLoaded) {
        texturesLoaded = true;
        for (const std::string& path : texturePaths) textures.push_back(Engine::Texture::Load(path));
    }
    return textures;
}

void DiffuseChanger::SetTextures(std::vector<std::shared_ptr<Engine::Texture>> value) {
    textures = std::move(value);
    // Marks the list as loaded so that Textures() does not append the path textures to it.
    texturesLoaded = true;
}

void DiffuseChanger::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::SetTeam) return;
    const int team = ExtensionMethods::Get<int>(parameters, 0);
    const std::vector<std::shared_ptr<Engine::Texture>>& list = Textures();
    // With three textures, teams 0 to 2 pass.
    if (team < 0 || static_cast<size_t>(team) >= list.size()) return;
    for (const auto& handle : renderers) {
        Engine::Renderer* renderer = handle.Get();
        if (!renderer) continue;
        if (std::shared_ptr<Engine::Material> own = renderer->Material()) own->SetMainTexture(list[static_cast<size_t>(team)]);
    }
}

} // namespace Qorv
