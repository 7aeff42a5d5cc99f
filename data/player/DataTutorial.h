#pragma once

#include "data/player/Data.h"
#include "data/reference/ReferenceTutorial.h"

#include <cstdint>

namespace Qorv {

class ReferenceTutorialStep;

/// The player's progress through one tutorial: the current step, the actions done in it, and the
/// step a restart resumes from. JSON keys after the base's: "step" (the step to resume from),
/// "amount" (integers).
class DataTutorial : public Data {
public:
    DataTutorial() = default;
    /// Starts at step 0.
    DataTutorial(std::string id, const IReference& reference);

    int64_t Step() const { return step; }
    int64_t StepToSave() const { return stepToSave; }
    int64_t Amount() const { return amount; }

    /// The designer step numbered Step; nullptr when there is none (the tutorial is complete).
    ReferenceTutorialStep* CurrentStep();
    /// One more action of the current step; once the step's count is reached, the next step.
    void IncrementAmount();
    /// Moves to the next step and resumes from the step the passed one names (the next step
    /// itself by default).
    void IncrementStep();
    /// Step has reached the number of the designer steps.
    bool IsCompleted();
    /// Completes the tutorial at once (the value is not read), and keeps it completed after a
    /// restart.
    void SetIsCompleted(bool value);

    ReferenceTutorial* Reference() override;
    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    /// Number of steps of the designer tutorial; 0 without one.
    int64_t StepCount();

    int64_t stepToSave = 0;
    int64_t step = 0;
    int64_t amount = 0;
};

} // namespace Qorv
