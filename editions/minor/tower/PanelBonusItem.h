#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/prices/IPrice.h"
#include "ui/pages/Window.h"

#include <cstdint>
#include <string>

namespace Qorv {
class DataLong;
class DataResource;
class IPrice;
}

namespace Qorv::ZINDLE {

/// The bonus: the icon and name of the bonus price of its page for showTime seconds; a further
/// bonus page while it shows replaces the bonus and restarts the time.
/// Designer fields after Window's: "bonusIcon", "bonusName", "showTime" (2).
class PanelBonusItem : public UI::Window {
public:
    Engine::Ref<Engine::UI::Image> bonusIcon;
    Engine::Ref<Engine::UI::Text> bonusName;
    int32_t showTime = 2;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, bonusIcon);
        QORV_FIELD(v, bonusName);
        QORV_FIELD(v, showTime);
    }

    void AfterShow(const MessageParameters& parameters) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void UpdateData();
    IPrice* Reward() const { return reward.Get(); }

private:
    Engine::Ref<IPrice> reward;
};

} // namespace Qorv::ZINDLE
