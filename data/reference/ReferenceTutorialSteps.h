#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceTutorialStep.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Qorv {

/// The steps of one tutorial (nested in its designer record), found by step number.
class ReferenceTutorialSteps : public ReferenceCollectionOf<ReferenceTutorialStep> {
public:
    using StepMap = std::unordered_map<int64_t, std::shared_ptr<ReferenceTutorialStep>>;

    /// Step number (order) to step, built at the first call from the list in order (a later
    /// step of the same number wins). Numbers need not start at 0 or be dense.
    const StepMap& ItemsByLevel();
    /// Steps are not read from designer JSON: a step made from a dictionary holds the defaults.
    std::shared_ptr<IReference> CreateItem(const Engine::ValueDict* dictionary) override;

protected:
    void ResetCaches() override;

private:
    std::optional<StepMap> itemsByLevel;
};

} // namespace Qorv
