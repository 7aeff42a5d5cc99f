#include "content/SpritesCollector.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Qorv {

void SpritesCollector::OnLateFrame() {
    if (!collectChildSprites) return;
    std::vector<Engine::UI::Sprite> found;
    for (const Engine::UI::Image* image : Owner()->GetComponentsInChildren<Engine::UI::Image>()) {
        if (!image->IsActiveAndEnabled()) continue;
        const Engine::UI::Sprite& sprite = image->GetSprite();
        // An image without a picture shows a plain colour: there is nothing to collect.
        if (sprite.Empty()) continue;
        if (std::find(found.begin(), found.end(), sprite) == found.end()) found.push_back(sprite);
    }
    sprites = std::move(found);
    collectChildSprites = false;
}

} // namespace Qorv
