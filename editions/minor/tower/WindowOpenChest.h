#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/pages/Window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {
class WindowDeathZindle;
}

namespace Qorv::MABBEX {

/// The chest opening: the open button plays the opening (frames of chestOpenSprites) and pays
/// goldAmount coins, one Message::AddMoney [int 1, bool false, bool true] a frame, through the
/// coins receiver; once the last coin is paid the end-of-round window that sent it (third
/// parameter) restarts the chest's cooldown. Once every coin is sent and at least 3 s have
/// passed, the window asks for the page to return to.
///
/// Shown with [ChestOpen, page to return to, end-of-round window]; a first int parameter other
/// than 0 replaces goldAmount.
///
/// Designer fields after Window's: "openChestButton", "Coins", "Crown", "chestImage",
/// "chestOpenSprites" (frame 0 is the closed chest), "goldAmount" (75).
class WindowOpenChest : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> openChestButton;
    Engine::Ref<Engine::ParticleSystem> Coins;
    Engine::Ref<Engine::SceneObject> Crown;
    Engine::Ref<Engine::UI::Image> chestImage;
    std::vector<Engine::UI::Sprite> chestOpenSprites;
    int32_t goldAmount = 75;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, openChestButton);
        QORV_FIELD(v, Coins);
        QORV_FIELD(v, Crown);
        QORV_FIELD(v, chestImage);
        QORV_FIELD(v, chestOpenSprites);
        QORV_FIELD(v, goldAmount);
    }

    std::string Description() const override { return "[WindowOpenChest] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    /// Hides the open button and starts the opening.
    void OnOpen();
    /// True while the opening runs.
    bool Opening() const { return opening.IsRunning(); }

protected:
    void OnCreated() override;

private:
    static Engine::Routine GiftGiverCotroller(Engine::Ref<WindowOpenChest> self);
    static Engine::Routine ChestOpener(Engine::Ref<WindowOpenChest> self);

    Engine::RoutineHandle opening;
    Engine::Ref<WindowDeathZindle> sender;
};

} // namespace Qorv::MABBEX
