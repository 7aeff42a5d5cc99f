/*
 * Small helpers without state of their own: what lasts between calls, such as a price view, lives
 * in a handle the caller passes in. They test for a missing parent, price, rectangle or service
 * first, so a window or row can call them with such a piece absent.
 */
#include "editions/idle_merge/shop/ShopParts.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ISounds.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/reference/ReferenceResources.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "ui/items/PanelPlayer.h"
#include "data/prices/IPrice.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/UIBase.h"
#include "ui/items/ItemsFactory.h"
#include "ui/widgets/ItemPriceView.h"

namespace Qorv::Shop {

UI::IUIItem* CreateItem(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters,
                        UI::UIBase& owner, const std::string& ownerDescription, const char* placement) {
    if (!parent) {
        Engine::Log::Error(ownerDescription + ": no " + placement + " to put the " + ToString(type) + " under",
                           &owner);
        return nullptr;
    }
    return ExtensionMethods::Create(type, parent, parameters);
}

// A live view is only rebound, so type and parent matter just when a view has to be made. A null
// price leaves an existing view as it is.
UI::ItemPriceView* ShowPrice(Engine::Ref<UI::ItemPriceView>& view, UIItemType type, Engine::SceneObject* parent,
                             IPrice* price, UI::UIBase& owner, const std::string& ownerDescription,
                             const char* placement) {
    if (!price) return nullptr;
    if (UI::ItemPriceView* live = view.Get()) {
        live->UpdateItem(price);
        return live;
    }
    auto* made =
        dynamic_cast<UI::ItemPriceView*>(CreateItem(type, parent, {price}, owner, ownerDescription, placement));
    // A failed making leaves the handle empty, so the next call tries again.
    view.Reset(made);
    return made;
}

void DestroyItem(Engine::Ref<UI::IUIItem>& item) {
    if (UI::IUIItem* live = item.Get()) live->DestroySelf();
    item.Reset();
}

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetVisibleInRect(UI::UIBase& row, const Engine::UI::Rect& rect) {
    Engine::UI::RectTransform* own = row.RectTransform();
    if (!own) return;
    const Engine::UI::Rect mine = own->ScreenRect();
    // Both comparisons include the edge: against a rect from 200 to 800, a row from 100 to 200 is
    // active and one from 100 to 199 is not.
    row.Owner()->SetActive(mine.YMax() >= rect.YMin() && mine.YMin() <= rect.YMax());
}

void PlaySound(int id) {
    if (id < 0 || !ExtensionsBase::Exists(Qorv::StaticType::Sounds)) return;
    if (auto* sounds = ExtensionsBase::Instance<ISounds>(Qorv::StaticType::Sounds)) sounds->Play(id, {});
}

void ShowShopResources() {
    UI::PanelPlayer* bar = UI::PanelPlayer::Instance();
    auto* designer = ExtensionsBase::GetRefs<ReferenceResources>(ReferenceType::Resources);
    if (bar && designer) bar->Set(designer->FilterShops());
}

} // namespace Qorv::Shop
