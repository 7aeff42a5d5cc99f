/*
 * Plays the record as a local-scale tween, stopping with an error when it has no target.
 */
#include "ui/tweens/TweenScale.h"

#include "engine/Log.h"
#include "ui/tweens/TweenExtensions.h"

#include <cstdint>

namespace Qorv::UI {

namespace {

// Ids of unnamed records, in the order they first play.
int64_t nextId = 0;

} // namespace

bool TweenScale::Play() {
    if (!use) return false;
    // Numbered before the target check, so the error below can name the record.
    if (id.empty()) id = std::to_string(nextId++);
    Engine::SceneObject* target = transform.Get();
    if (!target) {
        Engine::Log::Error("Transform is null! Id Script is " + id);
        return false;
    }
    // Written directly, so startValue is in place at once, whatever delay the tween gets.
    if (setOnStart) target->SetLocalScale(startValue);
    TweenExtensions::Tween(target, EndCallback(), TweenParameter::Scale, startValue, targetValue, time, delay, mode,
                           cycles);
    return true;
}

} // namespace Qorv::UI
