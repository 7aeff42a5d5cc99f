#pragma once

#include "core/bus/MessageParameters.h"
#include "editions/idle_merge/progression/WindowCongratulateBase.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {

class IPrice;

/// The congratulation of any price or reward (quest rewards, time-warp rewards, bought upgrade
/// grades): its amount text, or its translated right text with the amount as {0}, and its large
/// picture (icon variant "slot", "hr").
///
/// Payload [page, IPrice, return page]. Designer fields: those of WindowCongratulateBase.
class WindowIPriceCongratulateTessark : public WindowCongratulateBase {
public:
    std::string Description() const override;
    void AfterShow(const MessageParameters& parameters) override;

    /// The price shown, or nullptr.
    IPrice* Bonus() const { return bonus.Get(); }

private:
    Engine::Ref<IPrice> bonus;
};

} // namespace Qorv
