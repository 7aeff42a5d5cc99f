/*
 * Fills the pop-up once the base window has been shown: the skin in parameter 0 leads to the
 * reference unit whose icon and translated name are drawn.
 */
#include "editions/followers/shop/WindowSkinUnlocked.h"

#include "core/contracts/ILocalization.h"
#include "editions/followers/data/DataObjectMabbex.h"
#include "editions/followers/data/ReferenceUnitMabbex.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv::MABBEX {

void WindowSkinUnlocked::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    DataUnitMabbex* skin = ExtensionMethods::Get<DataUnitMabbex*>(parameters, 0);
    // Set before the early return, so Skin() is null after a show without one; the icon and text
    // then stay as they were.
    dataUnit.Reset(skin);
    ReferenceUnitMabbex* designer = skin ? skin->Reference() : nullptr;
    if (!designer) return;
    if (Engine::UI::Image* icon = skinIcon.Get()) UI::ShowPicture(*this, icon, designer->Icon());
    if (Engine::UI::Text* name = skinName.Get()) name->SetText(ExtensionMethods::Translate(designer->Name()));
}

} // namespace Qorv::MABBEX
