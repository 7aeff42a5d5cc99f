#pragma once

#include "core/types/ItemShopType.h"
#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "ui/SubscriberSender.h"
#include "ui/UIBase.h"
#include "ui/shop/IShopTabs.h"

#include <string>

namespace Qorv::UI {

/// A shop tab button. When it starts it adds the UI service to its subscribers and takes the
/// button of its object; a click logs "[Window tab] <name> clicked!" and sends TabShopSelect
/// [the tab, itemType] to its subscribers (through the UI service to the shop window, which opens
/// and collapses the tabs).
///
/// Designer fields after UIBase's: "itemType" (ItemEmpty), "selectionColor" (yellow), "baseColor"
/// (blue), "bodyImage".
class WindowTabs : public UIBase, public SubscriberSender, public IShopTabs {
public:
    ItemShopType itemType = ItemShopType::ItemEmpty;
    Engine::UI::Color selectionColor{1.0f, 1.0f, 0.0f, 1.0f};
    Engine::UI::Color baseColor{0.0f, 0.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::UI::Image> bodyImage;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, itemType);
        QORV_FIELD(v, selectionColor);
        QORV_FIELD(v, baseColor);
        QORV_FIELD(v, bodyImage);
    }

    /// "[Window tabs] " + the object's name; writing it does nothing.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}

    ItemShopType ItemType() const override { return itemType; }
    void Show(bool show) override;
    void SetEnabled(bool enabled) override;
    void Open() override;
    void Collapse() override;

    /// The button of its object, taken when it started (nullptr before or without one).
    Engine::UI::Button* TabButton() const { return tabButton.Get(); }
    /// What a click does (see the class).
    void OnClick();

protected:
    void OnStarted() override;

private:
    Engine::Ref<Engine::UI::Button> tabButton;
    Engine::Connection clicks;
};

} // namespace Qorv::UI
