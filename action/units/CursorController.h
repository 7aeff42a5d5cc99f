#pragma once

#include "core/contracts/ICursorController.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"

namespace Qorv {

class ISceneManager;

/// The cursor service (StaticType::CursorController). EnableCursor(true) shows the pointer and
/// confines it to the window, EnableCursor(false) hides and locks it, each after the warning
/// "EnableCursor: {flag}"; on phones it does nothing. In a battle the Cursor button frees the
/// pointer when it goes down and locks it again when it goes up. It listens to the input service
/// from its start until it is destroyed.
class CursorController : public StaticBehaviour, public ICursorController {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::CursorController; }
    void EnableCursor(bool enable) override;
    /// Button [Cursor, Down] in a battle frees the pointer, [Cursor, Up] locks it.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    ISceneManager* Scenes();

    Engine::Ref<ISceneManager> scenes;
    // The input service listened to, while it lives.
    Engine::Ref<IStatic> input;
};

} // namespace Qorv
