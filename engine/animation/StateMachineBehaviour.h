#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator;
struct AnimatorStateInfo;

/// A behaviour a controller's state carries: told when its state is entered and left. A controller
/// names its states' behaviours by the type names registered here; every animator that plays the
/// controller makes its own instances, so a behaviour may keep state of its own.
///
/// Enter and exit are told at the end of the animator's update in which the state changed, before
/// the update's clip events: a state entered by a cross-fade is entered when the fade begins and
/// left when the fade that leaves it ends; a state entered by Play, or the default state of a
/// controller just set (or of an animator reset when disabled), is entered in the next update.
/// A behaviour may set parameters, play states or swap the controller from its calls.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// The state (described by info, on layerIndex) is entered.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {}
    /// The state is left.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {}
};

} // namespace Engine
