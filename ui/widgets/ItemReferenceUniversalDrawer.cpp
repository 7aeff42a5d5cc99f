/*
 * Ties one player record to an icon and a label; the first draw and each later change signal go
 * through the same full redraw.
 */
#include "ui/widgets/ItemReferenceUniversalDrawer.h"

#include "core/text/ExtensionMethodsText.h"
#include "data/player/Data.h"
#include "data/reference/ReferenceIcon.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv::UI {

void ItemReferenceUniversalDrawer::OnStarted() {
    data.Reset(GetData<Qorv::Data>(referenceType, referenceId));
    Qorv::Data* record = data.Get();
    if (!record) return;
    // The handler keeps a Ref and tests it on each signal, so once that Ref yields null a change
    // draws nothing.
    dataChanges = record->OnChangedItem.Connect([self = Engine::Ref<ItemReferenceUniversalDrawer>(this)] {
        if (ItemReferenceUniversalDrawer* live = self.Get()) live->Redraw();
    });
    Redraw();
}

void ItemReferenceUniversalDrawer::Redraw() {
    Qorv::Data* record = data.Get();
    if (!record) return;
    if (Engine::UI::Image* image = icon.Get()) {
        // A null or differently typed reference fails the cast: the picture stays, yet the amount
        // below is still written.
        if (const auto* designer = dynamic_cast<const ReferenceIcon*>(record->Reference()))
            ShowPicture(*this, image, designer->Icon());
    }
    if (Engine::UI::Text* label = text.Get()) label->SetText(ExtensionMethods::Format("{0}", record->AmountValue()));
}

} // namespace Qorv::UI
