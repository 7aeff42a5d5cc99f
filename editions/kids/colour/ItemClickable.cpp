/*
 * Shows a picture part once the right colour has been used on it. The tap makes a round trip:
 * OnClick hands the part to the selection service, which calls OnClickObject back only if the
 * selected colour has the part's kind. Without a service the tap does nothing.
 */
#include "editions/kids/colour/ItemClickable.h"

#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/colour/SelectedItemControllerZivida.h"
#include "editions/kids/colour/ISelectedItemController.h"

namespace Qorv::UI {

namespace {

void SetAlphaOf(Engine::UI::Image* picture, float alpha) {
    if (!picture) return;
    Engine::UI::Color colour = picture->GetColor();
    colour.a = alpha;
    picture->SetColor(colour);
}

} // namespace

std::string ItemClickable::Id() const { return ToString(type) + Name(); }

void ItemClickable::SetLevel(ZIVIDA::ItemLevelBase* value) { level.Reset(value); }

void ItemClickable::SetAlpha(float alpha) {
    SetAlphaOf(image.Get(), alpha);
    for (const auto& picture : images) SetAlphaOf(picture.Get(), alpha);
}

void ItemClickable::OnStarted() {
    // A part coloured before it starts keeps its full alpha.
    if (!activated) SetAlpha(0.0f);
}

void ItemClickable::OnClick() {
    if (activated) {
        if (ZIVIDA::GameManagerWumpe* manager = ZIVIDA::GameManagerWumpe::Find()) manager->CountMistake();
        return;
    }
    if (ZIVIDA::ISelectedItemController* service = ZIVIDA::SelectedItemControllerZivida::Find())
        service->UseSelected(this);
}

void ItemClickable::OnClickObject(ZIVIDA::ISelectableObject*) {
    // From here on OnClick counts a tap as a mistake and no longer reaches the service.
    activated = true;
    SetAlpha(1.0f);
    if (ZIVIDA::ItemLevelBase* panel = level.Get()) panel->HideDraggable(nullptr);
}

} // namespace Qorv::UI
