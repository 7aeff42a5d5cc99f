/*
 * Keeps at most one live price widget per caller's reference and switches scene objects on or off.
 * ShowPrice fills the reference, and DropPrice destroys the widget and clears it.
 */
#include "editions/followers/shop/ShopParts.h"

#include "core/types/UIItemType.h"
#include "data/prices/IPrice.h"
#include "engine/SceneObject.h"
#include "ui/items/ItemsFactory.h"
#include "ui/widgets/ItemPriceView.h"

namespace Qorv::MABBEX::ShopParts {

UI::ItemPriceView* ShowPrice(Engine::Ref<UI::ItemPriceView>& view, Engine::SceneObject* parent, IPrice* price) {
    if (!price) return nullptr;
    if (UI::ItemPriceView* live = view.Get()) {
        // A live widget stays where it was made; parent matters only for a new one.
        live->UpdateItem(price);
        return live;
    }
    if (!parent) return nullptr;
    view.Reset(ExtensionMethods::Create<UI::ItemPriceView>(UIItemType::ItemPriceView, parent, MessageParameters(price)));
    return view.Get();
}

void DropPrice(Engine::Ref<UI::ItemPriceView>& view) {
    if (UI::ItemPriceView* live = view.Get()) live->DestroySelf();
    view.Reset();
}

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

} // namespace Qorv::MABBEX::ShopParts
