#pragma once

#include "core/registry/StaticBehaviour.h"
#include "editions/idle_merge/ICaseGenerator.h"
#include "editions/idle_merge/reference/ReferenceSettingsLevelHelper.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Qorv {

class DataSlots;
class DataTutorial;

/// The idle merge edition's box generator (StaticType::CaseGenerator). Once the profile has
/// loaded it runs two routines on its own object for the rest of its life: a timer that queues a
/// usual box every usualTimer seconds of the current level settings, once the main tutorial has
/// reached minTutorialStep, and a tick that places the head of the queue on the first free slot
/// every 0.667 s. At most one usual box waits at a time; golden boxes always queue and are all
/// delivered. Golden boxes still waiting are kept with the player's board (DataSlots::GoldenBoxes),
/// saved in the same set of files as the gems that bought them and the board they go onto, so a
/// golden box already paid for survives the game being closed or killed, and is never given twice.
/// Designer field: "minTutorialStep".
class CaseGenerator : public StaticBehaviour, public ICaseGenerator {
public:
    /// Queue entries.
    static constexpr int UsualBox = 0;
    static constexpr int GoldenBox = 1;
    /// Seconds between two placement attempts of the queue's head.
    static constexpr double TickSeconds = 0.667;
    /// Stored-settings key where older versions kept the number of golden boxes waiting; read
    /// (and then deleted) only until the board holds the count.
    static constexpr const char* GoldenBoxesKey = "CaseGenerator_goldenBoxes";
    /// The most golden boxes restored: far more than play hands out, and a damaged value does not
    /// fill memory with a queue of billions.
    static constexpr int32_t MaxRestoredGoldenBoxes = 1000;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::CaseGenerator; }
    /// "[StaticPattern] " + the object's name (setting it renames the object).
    std::string Description() const override;

    /// ProfileLoaded starts the generator (Init).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    void AddToQueue(int unitType) override;
    void Generate() override;
    /// Places one box drawn from the current level settings (golden or usual table) on the first
    /// free slot. True when the attempt is over: placed, or the table gave no row ("Case is
    /// null!", the box is dropped). False when it must be tried again: generation is off, the
    /// board is full, or the drawn level has no ship in unitsDictionary.
    bool Generate(const ReferenceUnits::LevelMap& unitsDictionary, bool goldenBox);
    /// Starts the generator once: the level-settings lookup, the main tutorial's record and the
    /// two routines; logs "Case generator inited!" (a debug line).
    void Init();

    /// Step of the main tutorial from which usual boxes are generated.
    int64_t MinTutorialStep() const { return minTutorialStep; }
    void SetMinTutorialStep(int64_t value) { minTutorialStep = value; }
    /// The boxes waiting, head first: UsualBox or GoldenBox.
    const std::vector<int>& UnitsQueue();
    bool Inited() const { return inited; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Routine TimerRoutine();
    Engine::Routine QueueRoutine();

    // The queue, made at first use from the golden boxes a previous run left waiting.
    std::vector<int>& Queue();
    // The golden boxes a previous run left waiting: the board's count, or the old settings key.
    int64_t StoredGoldenBoxes();
    // Writes the number of golden boxes waiting to the player's board.
    void SaveGoldenBoxes();
    ReferenceSettingsLevelHelper& Helper();
    // Seconds until the next usual box, from the current level settings.
    double UsualTimer();
    // The main tutorial's step; -1 without its record.
    int64_t TutorialStep();
    // Cached lookups: looked up again while absent.
    DataSlots* Slots();
    ReferenceUnits* Units();

    int64_t minTutorialStep = 6;
    std::optional<ReferenceSettingsLevelHelper> settingsLevelHelper;
    Engine::Ref<DataSlots> slots;
    std::optional<std::vector<int>> unitsQueue;
    Engine::Ref<ReferenceUnits> units;
    Engine::Ref<DataTutorial> dataTutorial;
    bool inited = false;
    // The missing ship table is reported once, not at every tick.
    bool reportedNoUnits = false;
};

} // namespace Qorv
