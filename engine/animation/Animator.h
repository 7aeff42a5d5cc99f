#pragma once

#include "engine/Behaviour.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/animation/AvatarIKGoal.h"
#include "engine/animation/IAnimatorIKReceiver.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Engine {

/// Plays an AnimatorController: per layer, one state at a time with cross-fades into the next,
/// transitions on the parameters set here, clip events handed to the behaviours of the object and
/// IK goals kept as data for a back end that poses bones (none headless: nothing is skinned).
///
/// The animators of a world update together once a frame, at the end of the frame (AnimatorUpdater),
/// on scaled time times Speed(); only active and enabled animators with a controller update.
/// In one update each layer advances its states, then tries the transitions of the playing state
/// (any-state ones first, the first that holds is taken, at most one per layer; none during a
/// cross-fade). A transition resets the triggers its conditions test. Then IK passes run, then the
/// events that the update passed are delivered in order (layer, source state, destination state,
/// time) to the active and enabled behaviours of the object that are IAnimationEventReceiver.
/// Events fire for layers of weight above 0 only; an event that no receiver takes is reported once
/// per function name.
///
/// Parameter and state names that the controller does not have are reported once per name; the
/// call does nothing. When the animator is disabled (or its object deactivated), its parameters
/// take their defaults and its layers go back to their default states, unless
/// KeepAnimatorStateOnDisable() is set: then they keep their values until it is enabled again.
///
/// The states' behaviours (StateMachineBehaviour) are made for each animator when its controller
/// is set, and told of their states' enter and exit at the end of the update in which they happen.
/// The curves of a playing clip move the object's own scale or turn (layers of weight above 0, in
/// layer order; a later layer's curve wins). A state's pose is set in each update it plays,
/// the one in which a transition leaves it included; during a cross-fade the source poses.
///
/// Designer field: controller (resource path of the controller asset).
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    /// The hash parameter and state lookups use (see AnimatorStringToHash).
    static int32_t StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    /// The controller played, or nullptr.
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }
    /// Plays another controller (nullptr: none): parameters take its defaults, layers start in
    /// their default states with its weights.
    void SetController(std::shared_ptr<const AnimatorController> value);
    /// Resource path of the controller asset ("" when set from memory).
    const std::string& ControllerPath() const { return controllerPath; }
    /// Loads and plays the controller of a resource path (an empty path clears it).
    void SetControllerPath(std::string path);
    /// Has a controller and is active and enabled: ready for parameters and updates.
    bool IsInitialized() const;

    /// Whether parameters and states are kept while the animator is disabled (off: they are reset).
    bool KeepAnimatorStateOnDisable() const { return keepAnimatorStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool value) { keepAnimatorStateOnDisable = value; }

    /// The first state behaviour of type T of any state (layers, then states, in order), or nullptr.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : stateBehaviours)
            for (const auto& state : layer)
                for (const auto& behaviour : state)
                    if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        return nullptr;
    }

    /// Multiplier of time for every layer (negative counts as 0).
    float Speed() const { return speed; }
    void SetSpeed(float value);

    // ---- parameters ----
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    int32_t GetInteger(int32_t id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;
    /// Sets a trigger: it stays set until a transition uses it or ResetTrigger.
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    /// True while the trigger is set.
    bool GetTrigger(std::string_view name) const;

    // ---- states ----
    /// Jumps to a state ("State" or "Layer.State") at a normalized time, without a cross-fade. With
    /// layer -1 the first layer that has the state is taken.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int32_t stateNameHash, int layer = -1, float normalizedTime = 0.0f);
    /// What the layer plays (the source state during a cross-fade). Empty for an unknown layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    /// The state the layer fades into, or an empty one when it does not fade.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    /// True while the layer cross-fades.
    bool IsInTransition(int layerIndex) const;

    // ---- layers ----
    int LayerCount() const { return static_cast<int>(layers.size()); }
    /// Index of a layer by name, or -1.
    int GetLayerIndex(std::string_view layerName) const;
    /// Name of a layer ("" for an unknown index).
    std::string GetLayerName(int layerIndex) const;
    float GetLayerWeight(int layerIndex) const;
    /// Sets a layer's weight, clamped to [0, 1].
    void SetLayerWeight(int layerIndex, float weight);

    // ---- inverse kinematics (kept as data) ----
    void SetIKPosition(AvatarIKGoal goal, glm::vec3 position);
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, glm::quat rotation);
    glm::quat GetIKRotation(AvatarIKGoal goal) const;
    /// Weights clamped to [0, 1].
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(glm::vec3 position);
    glm::vec3 LookAtPosition() const { return lookAtPosition; }
    /// Weights of the look: overall, body, head, eyes, and the clamp of the turn, each in [0, 1].
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    float LookAtWeight() const { return lookAtWeights[0]; }
    /// Body, head, eyes and clamp weights, in that order.
    glm::vec4 LookAtPartWeights() const;

    /// Advances by dt seconds (already scaled) and delivers what the step raised. The animator
    /// updater calls it; a disabled animator or one without a controller does nothing.
    void Update(float dt);

    void DeclareFields(FieldVisitor& v) { v.Field("controller", controllerPath); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimatorUpdater;

    // A state entered or left, told to its behaviours at the end of the update.
    struct StateChange {
        int layer = -1;
        int state = -1;
        bool enter = true;
    };

    struct Playing {
        int state = -1;
        double normalizedTime = 0.0;
        // Just entered: an event at normalizedTime itself fires in the next advance.
        bool fresh = true;
    };
    struct LayerRuntime {
        Playing current;
        Playing next;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        float weight = 1.0f;
    };
    struct Raised {
        const AnimationEvent* event;
        int clip;
    };
    struct ParameterValue {
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };

    // Index of a parameter of the kind, or -1 after a (once per name) warning.
    int Parameter(int32_t hash, AnimatorControllerParameterType type, std::string_view name) const;
    // Writes or reads one field of a parameter of the kind (a default value when there is none).
    template <class T>
    void Set(int32_t hash, std::string_view name, AnimatorControllerParameterType type, T ParameterValue::*field,
             T value) {
        if (const int p = Parameter(hash, type, name); p >= 0) values[static_cast<size_t>(p)].*field = value;
    }
    template <class T>
    T Get(int32_t hash, std::string_view name, AnimatorControllerParameterType type, T ParameterValue::*field) const {
        const int p = Parameter(hash, type, name);
        return p >= 0 ? values[static_cast<size_t>(p)].*field : T{};
    }
    void Warn(int32_t key, const std::string& text) const;
    void Reset();
    bool LayerValid(int layerIndex, const char* call) const;
    AnimatorStateInfo Info(int layerIndex, const Playing& playing) const;
    double Advance(const AnimatorControllerLayer& layer, Playing& playing, float dt, bool raise);
    bool Holds(const AnimatorStateTransition& transition, double before, double after) const;
    void Take(int layer, LayerRuntime& runtime, const AnimatorStateTransition& transition);
    // The behaviours of the object that are an I, with the handle that tells whether each still lives
    // (a receiver may destroy another).
    template <class I>
    void Receivers(std::vector<std::pair<Ref<Behaviour>, I*>>& out) const {
        out.clear();
        for (I* r : Owner()->GetComponents<I>())
            if (auto* b = dynamic_cast<Behaviour*>(r)) out.emplace_back(b, r);
    }
    void DeliverEvents();
    // Queues the enter or exit of a state for its behaviours (nothing for a state without any).
    void QueueStateChange(int layer, int state, bool enter);
    // Tells the queued enters and exits; false when the animator was destroyed meanwhile.
    bool DeliverStateChanges();
    // Poses the object by the curves of the state the layer plays.
    void ApplyCurves(const AnimatorControllerLayer& layer, const LayerRuntime& runtime);

    std::string controllerPath;
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;
    std::vector<ParameterValue> values;
    std::vector<LayerRuntime> layers;
    std::vector<Raised> raised;
    bool keepAnimatorStateOnDisable = false;
    // Per layer, per state: that state's behaviours (shared, so a call in progress keeps its own
    // alive when the controller is swapped from inside it).
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> stateBehaviours;
    std::vector<StateChange> stateChanges;
    std::array<glm::vec3, 4> ikPositions{};
    std::array<glm::quat, 4> ikRotations{};
    std::array<float, 4> ikPositionWeights{};
    std::array<float, 4> ikRotationWeights{};
    glm::vec3 lookAtPosition{0.0f};
    // Overall, body, head, eyes, clamp.
    std::array<float, 5> lookAtWeights{0.0f, 0.0f, 1.0f, 0.0f, 0.5f};
    // Names already reported, by hash, so a per-frame call does not flood the log.
    mutable std::unordered_set<int32_t> reported;
    std::vector<std::pair<Ref<Behaviour>, IAnimatorIKReceiver*>> ikReceivers;
    // Listed in its world's animator updater.
    bool listed = false;
};

} // namespace Engine
