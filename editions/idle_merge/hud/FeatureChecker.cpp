/*
 * Follows one feature record and switches a scene object on when the feature opens. OnCreated
 * connects the record's change notice to OnChanged, which does the switching and, on the first
 * opening, queues the congratulation page, calls Forget and marks the record. After that
 * dataFeature is empty, and further calls of OnChanged return at once.
 */
#include "editions/idle_merge/hud/FeatureChecker.h"

#include "core/bus/EventsQueue.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/player/DataFeature.h"
#include "editions/idle_merge/reference/ReferenceFeature.h"
#include "engine/Log.h"

namespace Qorv {

void FeatureChecker::OnCreated() {
    UIBase::OnCreated();
    DataFeature* feature = GetData<DataFeature>(ReferenceType::Features, dataId);
    // Returning before dataFeature is set leaves the object untouched, since OnChanged does
    // nothing without a record.
    if (!feature || feature->Show()) return;
    dataFeature.Reset(feature);
    feature->Subscribe();
    const Engine::Ref<FeatureChecker> self(this);
    changes = feature->OnChangedItem.Connect([self] {
        if (FeatureChecker* checker = self.Get()) checker->OnChanged();
    });
    // The feature may be open already, and no change notice would then tell of it.
    OnChanged();
}

void FeatureChecker::Forget() {
    changes.Disconnect();
    dataFeature.Reset();
}

void FeatureChecker::OnChanged() {
    DataFeature* feature = dataFeature.Get();
    if (!feature) return;
    const bool opened = feature->Opened(Payer());
    if (Engine::SceneObject* gated = gameObjectActivate.Get()) gated->SetActive(opened);
    if (!opened || feature->Show()) return;
    IEventsQueue* queue = ExtensionsBase::Exists(StaticType::EventsQueue)
                              ? ExtensionsBase::Instance<IEventsQueue>(StaticType::EventsQueue)
                              : nullptr;
    if (!queue) {
        Engine::Log::Warning("[FeatureChecker] " + Name() + ": no events queue: '" + dataId +
                                 "' is shown but not announced; it is announced in a later run",
                             this);
        // The record stays followed and unmarked, so a later change notice runs through this check
        // again.
        return;
    }
    ReferenceFeature* reference = feature->Reference();
    queue->AddToQueue(StaticType::UI, Message::RequestPage, false,
                      MessageParameters(Page::CongratulationFeature, reference ? reference->Icon() : std::string(),
                                        reference ? reference->Name() : std::string()));
    // Left before the notice of SetShow, which would otherwise come back here.
    const Engine::Ref<DataFeature> shown(feature);
    Forget();
    // Forget has cleared dataFeature, so the record is reached through the separate reference
    // taken before it.
    if (DataFeature* record = shown.Get()) record->SetShow();
}

} // namespace Qorv
