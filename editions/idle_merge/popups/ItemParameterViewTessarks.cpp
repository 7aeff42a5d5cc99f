/*
 * Fills a caption, value and icon row from a message's parameters. Initialize takes over whichever
 * parameters are present, then ShowIcon loads the picture and decides whether the icon is visible.
 */
#include "editions/idle_merge/popups/ItemParameterViewTessarks.h"

#include "core/contracts/ILocalization.h"
#include "content/SpriteAsset.h"
#include "core/contracts/IResourcesLoader.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Qorv {

void ItemParameterViewTessarks::Initialize(const MessageParameters& parameters) {
    // Strings are counted by themselves: 0 is the caption, 1 the value, 2 the icon path. A missing
    // one leaves the current text or path as it was.
    if (Popups::Has<std::string>(parameters, 0))
        if (Engine::UI::Text* caption = textCaption.Get())
            caption->SetText(ExtensionMethods::Translate(ExtensionMethods::Get<std::string>(parameters, 0)));
    if (Popups::Has<std::string>(parameters, 1))
        if (Engine::UI::Text* value = textValue.Get())
            value->SetText(ExtensionMethods::Translate(ExtensionMethods::Get<std::string>(parameters, 1)));
    if (Popups::Has<std::string>(parameters, 2)) iconPath = ExtensionMethods::Get<std::string>(parameters, 2);
    if (Popups::Has<int>(parameters, 0)) id = ExtensionMethods::Get<int>(parameters, 0);
    // Runs last, and even when no path was passed, so that the path already in iconPath gets its
    // picture.
    ShowIcon();
}

void ItemParameterViewTessarks::ShowIcon() {
    Engine::UI::Image* image = icon.Get();
    if (!image) return;
    IResourcesLoader* loader = ResourcesLoader();
    // The whole condition guards the load: without a loader or with an empty path the picture is
    // null.
    SpriteAsset* picture = loader && !iconPath.empty() ? loader->Load<SpriteAsset>(iconPath) : nullptr;
    // A row without its picture shows no icon rather than a blank square.
    if (picture) image->SetSprite(picture->Sprite());
    // Switches the image's whole object, and turns it back on when a later call finds a picture.
    image->Owner()->SetActive(picture != nullptr);
}

void ItemParameterViewTessarks::Move(int) {
    Engine::Log::Error("[ItemParameterViewTessarks] " + Name() + ": Move is not implemented", this);
}

void ItemParameterViewTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv
