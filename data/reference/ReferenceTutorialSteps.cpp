/*
 * Keeps a step-number index over the step list, built on first request and dropped by ResetCaches
 * so that the next request builds it again.
 */
#include "data/reference/ReferenceTutorialSteps.h"

namespace Qorv {

const ReferenceTutorialSteps::StepMap& ReferenceTutorialSteps::ItemsByLevel() {
    if (!itemsByLevel) {
        StepMap map;
        for (const auto& step : items)
            if (step) map.insert_or_assign(step->Level(), step);
        // Stored even when the map is empty, so a tutorial without steps is not scanned again on
        // each call.
        itemsByLevel = std::move(map);
    }
    return *itemsByLevel;
}

std::shared_ptr<IReference> ReferenceTutorialSteps::CreateItem(const Engine::ValueDict* dictionary) {
    (void)dictionary;
    return std::make_shared<ReferenceTutorialStep>();
}

void ReferenceTutorialSteps::ResetCaches() {
    ReferenceCollectionOf<ReferenceTutorialStep>::ResetCaches();
    itemsByLevel.reset();
}

} // namespace Qorv
