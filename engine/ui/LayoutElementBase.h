#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

/// Base of the layout components: registers itself with its object's rect transform while enabled
/// (added when missing) and marks the layout dirty when it changes.
class LayoutElementBase : public Behaviour {
public:
    /// The rect transform of its object.
    RectTransform* GetRectTransform() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Marks the layout of its object dirty.
    void Changed();
    /// Adds or removes this component on its rect transform's lists.
    virtual void Register(RectTransform& rect, bool add) = 0;
};

} // namespace Engine::UI
