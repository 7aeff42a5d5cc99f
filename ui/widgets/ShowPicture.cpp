#include "ui/widgets/ShowPicture.h"

#include "content/SpriteAsset.h"
#include "core/contracts/IResourcesLoader.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

namespace Qorv::UI {

bool ShowPicture(UIBase& owner, Engine::UI::Image* image, const std::string& path) {
    // An empty path names no picture (and the asset resolver would report it as an error).
    if (!image || path.empty()) return false;
    IResourcesLoader* loader = owner.ResourcesLoader();
    if (!loader) return false;
    auto* picture = loader->Load<SpriteAsset>(path);
    if (!picture) return false;
    image->SetSprite(picture->Sprite());
    return true;
}

} // namespace Qorv::UI
