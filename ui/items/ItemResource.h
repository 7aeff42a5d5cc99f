#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

#include <functional>

namespace Qorv {
class DataResource;
}

namespace Qorv::UI {

/// One counter of the resource bar: a player resource's amount, kept up to date, with its icon.
/// A click on button or buttonMain runs OnClick and, when the resource's designer record names a
/// page (pageOnClick), asks for that page and plays soundButtonClick; button is shown only then.
///
/// Initialize [DataResource, int sibling index] (again on reuse: the previous resource is no
/// longer followed). The object is named "ItemResource [<resource id>]".
///
/// Designer fields after UIBase's: "image", "value" (label), "button", "buttonMain",
/// "soundButtonClick" (11).
class ItemResource : public UIItem {
public:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Text> value;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Button> buttonMain;
    int soundButtonClick = 11;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, image);
        QORV_FIELD(v, value);
        QORV_FIELD(v, button);
        QORV_FIELD(v, buttonMain);
        QORV_FIELD(v, soundButtonClick);
    }

    /// Run first by every click.
    const std::function<void()>& OnClick() const { return onClick; }
    void SetOnClick(std::function<void()> value) { onClick = std::move(value); }
    /// The resource shown, or nullptr.
    Qorv::DataResource* Resource() const { return resource.Get(); }

    void Move(int) override {}
    void Initialize(const MessageParameters& parameters) override;
    /// Always 0; writing it changes nothing.
    int ID() const override { return 0; }
    void SetID(int) override {}
    UIItemType ItemType() const override { return UIItemType::ItemResource; }

    /// The amount: ToFormatNumber of the resource's value.
    void OnChanged();
    /// OnClick; then, with a page to open, RequestPage [page] and the click sound.
    void OnClickButton();

protected:
    /// Listens to the clicks of button and buttonMain.
    void OnStarted() override;

private:
    std::function<void()> onClick;
    Engine::Ref<Qorv::DataResource> resource;
    // The resource shown and the buttons; left when the item goes.
    Engine::Connection resourceChanges;
    Engine::Connection buttonClicks;
    Engine::Connection buttonMainClicks;
};

} // namespace Qorv::UI
