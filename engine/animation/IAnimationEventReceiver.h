#pragma once

namespace Engine {

struct AnimationEvent;

/// Told of the clip events of the animator on its object. The receiver runs the function the event
/// names and answers whether it has one of that name.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

} // namespace Engine
