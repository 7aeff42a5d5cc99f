#pragma once

#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// Gives its renderers the texture of a team: on Message::SetTeam [int team] each renderer that
/// still exists gets textures[team] as the main texture of its own material instance. A team
/// outside the list leaves them as they are. Who sends SetTeam lies outside this program (the
/// network match service).
///
/// Designer fields: renderers (references), textures (texture resource paths, by team).
class DiffuseChanger : public SceneBehaviourBase, public ISubscriber {
public:
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, renderers);
        v.Field("textures", texturePaths);
    }

    /// "[DiffuseChanger] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The textures by team, loaded from their paths on first use unless set.
    const std::vector<std::shared_ptr<Engine::Texture>>& Textures();
    void SetTextures(std::vector<std::shared_ptr<Engine::Texture>> value);

private:
    std::vector<std::string> texturePaths;
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    bool texturesLoaded = false;
};

} // namespace Qorv
