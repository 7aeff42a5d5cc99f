/*
 * Shows a timed warning banner in answer to ShowWarning. Reaction stores the text and time,
 * restarts the banner and starts HideAfter, whose handle in showRoutine lets the next warning
 * cancel it. SetShown switches only the banner's object, not the panel's own.
 */
#include "ui/dialogs/PanelWarning.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Qorv::UI {

namespace {

Engine::Ref<PanelWarning>& Current() {
    static Engine::Ref<PanelWarning> current;
    return current;
}

} // namespace

PanelWarning* PanelWarning::Instance() { return Current().Get(); }

std::string PanelWarning::Description() const { return "[PanelWarning] " + Name(); }

void PanelWarning::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void PanelWarning::OnCreated() {
    UIBase::OnCreated();
    // A newer panel takes this place over; OnDestroyed does not reset it, so the end of an older
    // panel leaves the newer one as the instance.
    Current().Reset(this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    if (!selfRect) Engine::Log::Warning(Description() + ": no banner (selfRect) is set; warnings only change the text", this);
    SetShown(false);
}

void PanelWarning::OnStarted() {
    if (Engine::SceneObject* object = Owner()) object->SetAsLastSibling();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void PanelWarning::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

bool PanelWarning::Showing() const {
    const Engine::UI::RectTransform* rect = selfRect.Get();
    return rect && rect->Owner() && rect->Owner()->ActiveSelf();
}

void PanelWarning::SetShown(bool shown) {
    if (Engine::UI::RectTransform* rect = selfRect.Get())
        if (Engine::SceneObject* banner = rect->Owner()) banner->SetActive(shown);
}

void PanelWarning::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::ShowWarning) return;
    caption = ExtensionMethods::Get<std::string>(parameters, 0);
    // The index counts values of the asked type, not positions: for ["Hi", 3] both calls use 0 and
    // give "Hi" and 3.
    length = ExtensionMethods::Get<int>(parameters, 0);
    if (Engine::UI::Text* text = warningText.Get()) text->SetText(caption);
    // The old routine has to stop first: if a 5-second warning came 1 second into a 2-second one,
    // the old routine would hide it after 1 second.
    StopRoutine(showRoutine);
    showRoutine = {};
    // Switching off first makes the next line a fresh activation even when the banner is already
    // up.
    SetShown(false);
    SetShown(true);
    showRoutine = StartRoutine(HideAfter(Engine::Ref<PanelWarning>(this), length));
}

// Static, with the Ref taken by value: the coroutine keeps its own copy and touches no member of a
// panel that may be gone when the wait ends.
Engine::Routine PanelWarning::HideAfter(Engine::Ref<PanelWarning> self, int seconds) {
    // Zero or less resumes on the next frame.
    co_await Engine::WaitSeconds{static_cast<double>(seconds)};
    if (PanelWarning* panel = self.Get()) panel->SetShown(false);
}

} // namespace Qorv::UI
