#pragma once

#include "core/registry/StaticBehaviour.h"
#include "engine/Ref.h"

namespace Engine::UI {
class Image;
}

namespace Qorv::ZIVIDA {

/// The touch blocker (StaticType::InputBlock): a full-screen image of its own object that, while
/// enabled, catches every touch before the UI below it. It unblocks when it starts.
class InputBlock : public StaticBehaviour {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::InputBlock; }
    void Block();
    void Unblock();
    /// Whether touches are caught now.
    bool Blocked() const;

    /// Block / Unblock through the registry; nothing without a blocker.
    static void BlockInput();
    static void UnblockInput();

protected:
    void OnStarted() override;

private:
    Engine::UI::Image* Image();
    Engine::Ref<Engine::UI::Image> image;
};

} // namespace Qorv::ZIVIDA
