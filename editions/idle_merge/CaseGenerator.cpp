#include "editions/idle_merge/CaseGenerator.h"

#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/player/DataTutorial.h"
#include "editions/idle_merge/CaseItemGenerationSettings.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevel.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ISettingsStore.h"

#include <algorithm>

namespace Qorv {

namespace {

// The timer of a level-settings record that designers left untouched: used while no settings
// can be found, so that the timer neither spins nor stops.
constexpr double DefaultUsualTimer = 20.0;

} // namespace

std::string CaseGenerator::Description() const {
    return "[StaticPattern] " + (Owner() ? Owner()->Name() : std::string());
}

void CaseGenerator::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    StaticBehaviour::Reaction(message, parameters);
    if (message == Qorv::Message::ProfileLoaded) Init();
}

void CaseGenerator::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::ProfileCommon, this); }

void CaseGenerator::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::ProfileCommon, this);
    StaticBehaviour::OnDestroyed();
}

void CaseGenerator::Init() {
    if (inited) return;
    if (!IsActiveAndEnabled()) {
        // Routines cannot run on an inactive object; a later ProfileLoaded tries again.
        Engine::Log::Error(Description() + ": inactive, the generator is not started", this);
        return;
    }
    settingsLevelHelper.emplace();
    dataTutorial.Reset(ExtensionsBase::GetData<DataTutorial>(ReferenceType::Tutorials, "tutorials.main"));
    StartRoutine(TimerRoutine());
    StartRoutine(QueueRoutine());
    inited = true;
    Engine::Log::Debug("Case generator inited!", this);
}

std::vector<int>& CaseGenerator::Queue() {
    if (!unitsQueue) {
        unitsQueue.emplace();
        // Golden boxes are paid for (coins, videos, bonuses); those a previous run could not
        // place come first.
        int64_t saved = StoredGoldenBoxes();
        if (saved > MaxRestoredGoldenBoxes) {
            Engine::Log::Warning("Case generator: " + std::to_string(saved) + " golden boxes stored; " +
                                     std::to_string(MaxRestoredGoldenBoxes) + " restored",
                                 this);
            saved = MaxRestoredGoldenBoxes;
        }
        if (saved > 0) {
            unitsQueue->assign(static_cast<size_t>(saved), GoldenBox);
            Engine::Log::Info("Case generator: " + std::to_string(saved) + " golden boxes restored", this);
        }
        // Taken over from the old key, the count must reach the board before that key can go.
        if (DataSlots* board = Slots(); board && board->GoldenBoxes() != saved) board->SetGoldenBoxes(saved);
    }
    return *unitsQueue;
}

int64_t CaseGenerator::StoredGoldenBoxes() {
    DataSlots* board = Slots();
    Engine::ISettingsStore& store = Engine::Settings::Current();
    if (!store.HasKey(GoldenBoxesKey)) return board ? board->GoldenBoxes() : 0;
    // Older versions kept the count in the stored settings. It is read until a board file that
    // holds the count itself has been loaded: only then can the old key go without a kill before
    // the next save losing the boxes.
    if (board && board->GoldenBoxesStored()) {
        store.DeleteKey(GoldenBoxesKey);
        return board->GoldenBoxes();
    }
    return store.GetInt(GoldenBoxesKey, 0);
}

const std::vector<int>& CaseGenerator::UnitsQueue() { return Queue(); }

void CaseGenerator::SaveGoldenBoxes() {
    // With the board, so that one save of the profile writes the queue together with the board
    // and the gems: a kill before that save leaves all three as they were.
    const auto golden = std::count(unitsQueue->begin(), unitsQueue->end(), GoldenBox);
    DataSlots* board = Slots();
    if (!board) {
        Engine::Log::Error(Description() + ": no player board; the " + std::to_string(golden) +
                               " golden boxes waiting are not saved",
                           this);
        return;
    }
    board->SetGoldenBoxes(golden);
}

void CaseGenerator::AddToQueue(int unitType) {
    std::vector<int>& queue = Queue();
    if (unitType == GoldenBox) {
        queue.push_back(GoldenBox);
        SaveGoldenBoxes();
    } else if (unitType == UsualBox && queue.empty()) {
        queue.push_back(UsualBox);
    }
}

ReferenceSettingsLevelHelper& CaseGenerator::Helper() {
    // The tutorial may hand out a box before the profile has started the generator.
    if (!settingsLevelHelper) settingsLevelHelper.emplace();
    return *settingsLevelHelper;
}

DataSlots* CaseGenerator::Slots() { return ExtensionsBase::CachedDatas(slots, ReferenceType::Slots); }

ReferenceUnits* CaseGenerator::Units() {
    if (ReferenceUnits* cached = units.Get()) return cached;
    ReferenceUnits* found = ExtensionsBase::GetRefs<ReferenceUnits>(ReferenceType::Units);
    units.Reset(found);
    if (!found && !reportedNoUnits) {
        reportedNoUnits = true;
        Engine::Log::Error(Description() + ": no ship records (designer collection Units); boxes wait", this);
    }
    if (found) reportedNoUnits = false;
    return found;
}

double CaseGenerator::UsualTimer() {
    ReferenceSettingsUnitLevel* settings = Helper().CurrentSettings();
    return settings ? static_cast<double>(settings->UsualTimer()) : DefaultUsualTimer;
}

int64_t CaseGenerator::TutorialStep() {
    DataTutorial* tutorial = dataTutorial.Get();
    if (!tutorial) {
        tutorial = ExtensionsBase::GetData<DataTutorial>(ReferenceType::Tutorials, "tutorials.main");
        dataTutorial.Reset(tutorial);
    }
    return tutorial ? tutorial->Step() : -1;
}

Engine::Routine CaseGenerator::TimerRoutine() {
    Units();
    Slots();
    while (true) {
        co_await Engine::WaitSeconds{UsualTimer()};
        if (TutorialStep() >= minTutorialStep) AddToQueue(UsualBox);
    }
}

Engine::Routine CaseGenerator::QueueRoutine() {
    while (true) {
        co_await Engine::WaitSeconds{TickSeconds};
        if (Queue().empty()) continue;
        ReferenceUnits* ships = Units();
        if (!ships) continue;
        const int head = Queue().front();
        if (!Generate(ships->ItemsByLevel(), head == GoldenBox)) continue;
        // Placing announces the slot; what listeners may do to the queue is append, so the head
        // is still this box.
        std::vector<int>& queue = Queue();
        queue.erase(queue.begin());
        if (head == GoldenBox) SaveGoldenBoxes();
    }
}

void CaseGenerator::Generate() {
    if (ReferenceUnits* ships = Units()) Generate(ships->ItemsByLevel(), false);
}

bool CaseGenerator::Generate(const ReferenceUnits::LevelMap& unitsDictionary, bool goldenBox) {
    ReferenceSettingsUnitLevel* settings = Helper().CurrentSettings();
    if (!settings || !settings->GeneratorEnabled()) return false;
    CaseItemGenerationSettings* row = settings->Generate(goldenBox);
    if (!row) {
        Engine::Log::Error("Case is null!", this);
        return true;
    }
    DataSlots* board = Slots();
    DataSlot* slot = board ? board->GetFree() : nullptr;
    if (!slot) return false;
    const auto found = unitsDictionary.find(row->Level());
    if (found == unitsDictionary.end() || !found->second) return false;
    slot->SetUnit(found->second->Id(), goldenBox ? UnitAction::GeneratedGold : UnitAction::Generated);
    return true;
}

void CaseGenerator::DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, minTutorialStep); }

} // namespace Qorv
