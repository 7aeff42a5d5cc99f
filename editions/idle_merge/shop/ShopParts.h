#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Ref.h"
#include "ui/items/IUIItem.h"

#include <functional>
#include <string>

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
struct Rect;
}
namespace Qorv {
class IPrice;
}
namespace Qorv::UI {
class ItemPriceView;
class UIBase;
}

// Pieces the shop windows and their rows share: making list items, the price button that is made
// once and rebound afterwards, and the shown-only-when-set pictures of the rows.
namespace Qorv::Shop {

/// Makes an item of type under parent with parameters; nullptr when it could not be made (the
/// items factory says why). Without a parent nothing is made and an error line names owner's
/// designer field placement.
UI::IUIItem* CreateItem(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters,
                        UI::UIBase& owner, const std::string& ownerDescription, const char* placement);

/// The price view of type under parent showing price: the view in view is rebound when it still
/// lives, else a new one is made (and kept in view). nullptr without a price or a parent.
UI::ItemPriceView* ShowPrice(Engine::Ref<UI::ItemPriceView>& view, UIItemType type, Engine::SceneObject* parent,
                             IPrice* price, UI::UIBase& owner, const std::string& ownerDescription,
                             const char* placement);

/// Destroys the item's object when it still lives and empties the handle.
void DestroyItem(Engine::Ref<UI::IUIItem>& item);

/// Activates object when it exists.
void SetShown(Engine::SceneObject* object, bool shown);

/// Activates the row exactly while its rectangle overlaps rect vertically (screen pixels): its top
/// at or above rect's bottom and its bottom at or below rect's top. Nothing without a rectangle.
void SetVisibleInRect(UI::UIBase& row, const Engine::UI::Rect& rect);

/// Plays the sound of id through the sound service; nothing for an id below 0 or without one.
void PlaySound(int id);

/// The resource bar shows the resources of the designer resources' shop filter.
void ShowShopResources();

} // namespace Qorv::Shop
