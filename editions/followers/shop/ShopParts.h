#pragma once

#include "engine/Ref.h"

// What the shop's window and rows share: the price widgets they make and refresh, and the
// objects they show and hide.
namespace Engine {
class SceneObject;
}
namespace Qorv {
class IPrice;
}
namespace Qorv::UI {
class ItemPriceView;
}

namespace Qorv::MABBEX::ShopParts {

/// The price widget (UIItemType::ItemPriceView) under parent showing price: the live one brought
/// up to date, else a new one kept in view. nullptr without a price or when none could be made.
UI::ItemPriceView* ShowPrice(Engine::Ref<UI::ItemPriceView>& view, Engine::SceneObject* parent, IPrice* price);
/// Destroys the price widget, when there is one.
void DropPrice(Engine::Ref<UI::ItemPriceView>& view);
/// Shows or hides the object (nothing without one or when it is so already).
void SetShown(Engine::SceneObject* object, bool shown);

} // namespace Qorv::MABBEX::ShopParts
