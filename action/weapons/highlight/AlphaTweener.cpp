/*
 * Turns one zoom message into an alpha for a list of materials, passing over renderers that are
 * gone or have no material; each colour is read first so that its other channels survive.
 */
#include "action/weapons/highlight/AlphaTweener.h"

#include "engine/render/Material.h"

namespace Qorv {

void AlphaTweener::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Message::Zoom) return;
    const float a = ExtensionMethods::Get<bool>(parameters, 0) ? alpha : 1.0f;
    for (const auto& each : renderers) {
        Engine::Renderer* renderer = each.Get();
        if (!renderer) continue;
        if (std::shared_ptr<Engine::Material> material = renderer->Material()) {
            glm::vec4 colour = material->Color();
            colour.a = a;
            material->SetColor(colour);
        }
    }
}

} // namespace Qorv
