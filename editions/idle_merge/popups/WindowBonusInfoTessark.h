#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {

class IPrice;

/// A short notice of what a bonus gave (page BonusInfo): its name or amount and its picture. It
/// asks to close timeoutSec seconds after it is shown, with or without a price to show.
///
/// AfterShow takes the first IPrice of the parameters. The name label shows the translation of
/// the price's right-hand text, or of its amount text when that is empty; the image shows the
/// picture at price.GetIcon("slot", "hr") when one loads (else it keeps its own).
///
/// Designer fields after Window's: "txtBonusName", "imgBonusIcon", "timeoutSec" (5).
class WindowBonusInfoTessark : public UI::Window {
public:
    Engine::Ref<Engine::UI::Text> txtBonusName;
    Engine::Ref<Engine::UI::Image> imgBonusIcon;
    int timeoutSec = 5;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, txtBonusName);
        QORV_FIELD(v, imgBonusIcon);
        QORV_FIELD(v, timeoutSec);
    }

    /// "[WindowBonusInfoTessark] " + the object's name.
    std::string Description() const override;
    /// The base after-show, the price of the parameters drawn, then Close(timeoutSec).
    void AfterShow(const MessageParameters& parameters) override;
    /// Draws the price (nothing without one).
    void UpdateInfo();

    /// The price shown while it lives, or nullptr.
    IPrice* Price() const { return price.Get(); }

private:
    void Draw(IPrice& shown);

    Engine::Ref<IPrice> price;
};

} // namespace Qorv
