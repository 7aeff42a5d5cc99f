#pragma once

#include "core/registry/IStatic.h"
#include "core/types/Page.h"

namespace Engine {
class SceneObject;
namespace UI {
class Canvas;
}
} // namespace Engine

namespace Qorv {

/// The UI service (the page router, registered as StaticType::UI): the hub of the screen layer,
/// which passes every message it receives on to its subscribers.
class IUI : public virtual IStatic {
public:
    ~IUI() override = default;

    /// The root object of the UI, or nullptr. Stand-ins of the service need not give one.
    virtual Engine::SceneObject* Root() const { return nullptr; }
    /// The page of the last SetPage the router sent (Page::None before the first).
    virtual Page CurrentPage() const { return Page::None; }
    /// The UI canvas's current scale factor: screen pixels per canvas unit. Screen positions become
    /// canvas positions by dividing by it (ExtensionMethods::ToUI).
    virtual float K() const = 0;
    /// The UI canvas, or nullptr.
    virtual Engine::UI::Canvas* Canvas() const { return nullptr; }
};

} // namespace Qorv
