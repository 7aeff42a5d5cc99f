/*
 * Fills one unit entry: Initialize places it by index, translates its title and loads its picture
 * by name.
 */
#include "ui/items/ItemUnit.h"

#include "content/SpriteAsset.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IResourcesLoader.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Qorv::UI {

void ItemUnit::Move(int index) {
    // The gap is added to the width before multiplying: width 100 and index 2 give x = 224.
    if (Engine::UI::RectTransform* rect = RectTransform())
        rect->SetAnchoredPosition(glm::vec2((Width() + 12.0f) * static_cast<float>(index), 0.0f));
}

void ItemUnit::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    Move(Get<int>(parameters, 0));
    if (Engine::UI::Text* label = title.Get())
        label->SetText(ExtensionMethods::Translate(Get<std::string>(parameters, 0)));
    Engine::UI::Image* image = icon.Get();
    // The loader is only asked for when there is an image to fill.
    IResourcesLoader* loader = image ? ResourcesLoader() : nullptr;
    if (!loader) return;
    if (auto* picture = loader->Load<SpriteAsset>("Textures/Units/" + Get<std::string>(parameters, 1)))
        image->SetSprite(picture->Sprite());
}

} // namespace Qorv::UI
