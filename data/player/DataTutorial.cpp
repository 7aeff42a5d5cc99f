/*
 * Moves the player through a tutorial with counters: actions add up within a step, and a full
 * count leads to the next step and clears them. Completion is not stored but worked out by
 * comparing the step with the number of designer steps, so a designer step added later reopens a
 * finished tutorial. The step in play and the step to resume from are kept apart, and just the
 * second is saved.
 */
#include "data/player/DataTutorial.h"

#include "core/files/JsonConversion.h"
#include "data/reference/ReferenceTutorialStep.h"

namespace Qorv {

using ExtensionsBase::Extract;

DataTutorial::DataTutorial(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

ReferenceTutorialStep* DataTutorial::CurrentStep() {
    ReferenceTutorial* tutorial = Reference();
    if (!tutorial) return nullptr;
    // Steps are found by their number, not their position in the list, so a gap in the numbering
    // gives nullptr even before the tutorial is complete.
    const auto& steps = tutorial->Steps().ItemsByLevel();
    auto found = steps.find(step);
    return found == steps.end() ? nullptr : found->second.get();
}

void DataTutorial::IncrementAmount() {
    if (IsCompleted()) return;
    ReferenceTutorialStep* current = CurrentStep();
    // A step number without a designer step counts as a step of one action.
    const int64_t count = current ? current->Count() : 1;
    amount = SaturatingAdd(amount, 1);
    // With a count of 3, the third action moves on. IncrementStep sends by itself, so either
    // branch announces the change once.
    if (amount >= count) IncrementStep();
    else Send();
}

void DataTutorial::IncrementStep() {
    if (IsCompleted()) return;
    ReferenceTutorialStep* current = CurrentStep();
    // Read before step moves, as it belongs to the step being left. If step 2 names 1, play goes
    // on at 3 but a restart resumes at 1; with -1 it resumes at 3.
    const int64_t resumeAt = current ? current->StepToSave() : -1;
    step = SaturatingAdd(step, 1);
    stepToSave = resumeAt == -1 ? step : resumeAt;
    amount = 0;
    Send();
}

int64_t DataTutorial::StepCount() {
    ReferenceTutorial* tutorial = Reference();
    return tutorial ? static_cast<int64_t>(tutorial->Steps().List().size()) : 0;
}

// Without a designer tutorial the count is 0, so this is true from step 0 on and the increments do
// nothing.
bool DataTutorial::IsCompleted() { return step >= StepCount(); }

void DataTutorial::SetIsCompleted(bool value) {
    (void)value;
    const int64_t count = StepCount();
    if (step >= count) return;
    step = count;
    // Saved like any other step, or a restart would bring the finished tutorial back.
    stepToSave = count;
    Send();
}

ReferenceTutorial* DataTutorial::Reference() { return dynamic_cast<ReferenceTutorial*>(Data::Reference()); }

Engine::ValueDict DataTutorial::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("step", Engine::Value(stepToSave));
    dictionary.Set("amount", Engine::Value(amount));
    return dictionary;
}

void DataTutorial::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    stepToSave = Extract<int64_t>(dictionary, "step");
    step = stepToSave;
    amount = Extract<int64_t>(dictionary, "amount");
}

} // namespace Qorv
