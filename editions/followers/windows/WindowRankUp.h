#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class IRank;
}

namespace Qorv::MABBEX {

/// The new rank (meant for Page::LevelUp, which the rank system asks for with the new rank): its
/// icon and "+" with the amount of its first reward. The reward's picture and holder are the
/// template's own; a rank without rewards leaves the amount as it was.
///
/// Designer fields after Window's: "rankIcon", "rewardIcon", "rewardAmountText", "rewardPlacer"
/// (all may be absent).
class WindowRankUp : public UI::Window {
public:
    Engine::Ref<Engine::UI::Image> rankIcon;
    Engine::Ref<Engine::UI::Image> rewardIcon;
    Engine::Ref<Engine::UI::Text> rewardAmountText;
    Engine::Ref<Engine::SceneObject> rewardPlacer;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, rankIcon);
        QORV_FIELD(v, rewardIcon);
        QORV_FIELD(v, rewardAmountText);
        QORV_FIELD(v, rewardPlacer);
    }

    std::string Description() const override { return "[WindowRankUp] " + Name(); }
    /// The base; the first rank of the parameters, then UpdateData.
    void AfterShow(const MessageParameters& parameters) override;
    /// The rank's icon and its first reward's amount.
    void UpdateData();

    IRank* Rank() const { return rank.Get(); }

private:
    Engine::Ref<IRank> rank;
};

} // namespace Qorv::MABBEX
