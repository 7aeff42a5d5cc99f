#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

#include <vector>

namespace Qorv {

/// Fades pictures out and removes them. Created on an object, it fades that object over a quarter
/// of a second and then destroys it.
///
/// A fade takes, on its first step, every UI image of the object and its descendants (inactive
/// ones too); each frame t grows by the frame time over the duration and every image keeps its
/// colour with alpha 1 - t (held to [0, 1]); at the first step that starts with t >= 1 every alpha
/// becomes 0 and, when asked, the object is destroyed.
class TransparencyShift : public SceneBehaviourBase {
public:
    static constexpr float DefaultDuration = 0.25f;

    /// Starts a fade of one object (nothing for nullptr).
    void Shift(Engine::SceneObject* object, float shiftDuration, bool destroyOriginal);
    /// One fade per object.
    void Shift(const std::vector<Engine::SceneObject*>& objects, float shiftDuration, bool destroyOriginal);

protected:
    void OnCreated() override;

private:
    static Engine::Routine ShiftRoutine(Engine::Ref<Engine::SceneObject> object, float shiftDuration,
                                        bool destroyOriginal);
};

} // namespace Qorv
