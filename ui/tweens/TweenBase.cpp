/*
 * Shared part of the tween records. Stop goes by target, so it also ends tweens on that object
 * which this record did not start.
 */
#include "ui/tweens/TweenBase.h"

#include "ui/tweens/TweenExtensions.h"

namespace Qorv::UI {

bool TweenBase::Play() { return use; }

void TweenBase::Stop() { TweenExtensions::StopAllTweens(transform.Get()); }

void TweenBase::OnEndTweenMethod() { OnEndTween.Invoke(); }

std::function<void()> TweenBase::EndCallback() {
    Engine::Ref<TweenBase> self(this);
    return [self] {
        if (TweenBase* record = self.Get()) record->OnEndTweenMethod();
    };
}

} // namespace Qorv::UI
