#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"

#include <functional>

namespace Qorv::UI {

/// Runs a callback once when its object is shown: when the object becomes active it runs the
/// stored callback, if any, forgets it and deactivates its object again.
class CallbackOnShow : public Engine::Behaviour {
public:
    /// Stores the callback for the next activation (an empty one clears it).
    void SetAction(std::function<void()> callback) { action = std::move(callback); }
    /// True while a callback waits.
    bool HasAction() const { return static_cast<bool>(action); }

    void DeclareFields(Engine::FieldVisitor&) {}

protected:
    void OnEnabled() override;

private:
    std::function<void()> action;
};

} // namespace Qorv::UI
