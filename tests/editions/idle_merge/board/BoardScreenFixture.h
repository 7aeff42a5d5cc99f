#pragma once

// The board screen as the shipped game builds it, headless: the board template of the base UI
// part on a 1080 x 1920 canvas, the items factory over the shipped item templates, the tween,
// drag-and-drop and events-queue services, recording sound, effects and analytics services, and
// the player's board, ships, gold and main tutorial. Input is the headless pointer in screen
// pixels (the canvas is at scale 1, so canvas units and pixels are the same).

#include "tests/core/CoreFixture.h"
#include "tests/editions/idle_merge/CanvasTest.h"
#include "tests/data/PriceDoubles.h"
#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/flow/FlowFixture.h"
#include "tests/ui/RouterFixture.h"
#include "tests/ui/UiTestFixture.h"

#include "content/ObjectTemplate.h"
#include "content/SpriteAsset.h"
#include "core/bus/EventsQueue.h"
#include "core/contracts/IEffects.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/contracts/ISounds.h"
#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "data/reference/ReferenceTutorial.h"
#include "data/reference/ReferenceTutorials.h"
#include "editions/idle_merge/board/IRateUsCheck.h"
#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/board/ItemUnitTessarks.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "ui/dragdrop/DragAndDropController.h"
#include "ui/items/ItemsFactory.h"
#include "ui/tweens/TweenAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "engine/effects/ParticleSystem.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace QorvBoardTest {

using namespace Qorv;
using Engine::SceneObject;

/// The effects service: a new effect object for every play, the ids played and those pooled.
class Effects : public StaticBehaviour, public IEffects {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Effects; }
    SceneObject* Play(int id, glm::vec3 position, glm::quat) override {
        played.push_back(id);
        positions.push_back(position);
        SceneObject* effect = GetWorld()->CreateObject("FX" + std::to_string(id));
        effect->AddComponent<Engine::ParticleSystem>();
        return effect;
    }
    SceneObject* Container() override { return Owner(); }
    void Play(int, SceneObject*, bool) override {}
    void Play(HitType, const Engine::PhysicsMaterial*, glm::vec3, glm::vec3) override {}
    void Play(HitType, const Engine::RaycastHit&) override {}
    void PutIntoPool(int id, Engine::ParticleSystem* particles) override {
        if (!particles) return;
        pooled.push_back(id);
        particles->Owner()->SetParent(Owner());
    }
    std::vector<int> played;
    std::vector<glm::vec3> positions;
    std::vector<int> pooled;
};

/// Templates from the assets and a picture for every path asked for.
class Loader : public StaticBehaviour, public IResourcesLoader {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ResourcesLoader; }
    Engine::Object* LoadAsset(std::string_view path, const std::type_info& type) override {
        const std::string key = std::string(path) + "|" + type.name();
        if (auto found = assets.find(key); found != assets.end()) return found->second.get();
        std::unique_ptr<Engine::Object> made;
        if (type == typeid(SpriteAsset)) {
            Engine::UI::Sprite sprite;
            sprite.path = std::string(path);
            made = std::make_unique<SpriteAsset>(sprite);
        } else if (type == typeid(ObjectTemplate)) {
            made = ObjectTemplate::Load(path);
        }
        if (!made) return nullptr;
        return (assets[key] = std::move(made)).get();
    }
    std::map<std::string, std::unique_ptr<Engine::Object>> assets;
};

/// A rate-us check that notes each run, with its payer, in a list that outlives the tile.
class RecordingRateUs : public Engine::Behaviour, public IRateUsCheck {
public:
    explicit RecordingRateUs(std::vector<IPayer*>* runs) : runs(runs) {}
    void Init(IPayer* payer) override { runs->push_back(payer); }

private:
    std::vector<IPayer*>* runs;
};

/// What a board position holds: a ship of a level standing, in a closed box, or sailing.
struct Holds {
    int64_t level = 0;
    UnitState state = UnitState::Normal;
};
inline Holds Free() { return {}; }
inline Holds Ship(int64_t level) { return {level, UnitState::Normal}; }
inline Holds Box(int64_t level) { return {level, UnitState::Hidden}; }
inline Holds Sailing(int64_t level) { return {level, UnitState::Busy}; }

class BoardScreen : public QorvShippedTest::CanvasTest<QorvEditionTest::BoardFixture<QorvFlowTest::PlayerProfile>> {
protected:
    /// The highest ship level of the fixture's designer table.
    static constexpr int64_t TopLevel = 5;

    void SetUp() override {
        CanvasTest::SetUp();
        ui = world.CreateObject("UI")->AddComponent<QorvUiTest::TestUI>();
        ui->AddSubscriber(&heard);
        SceneObject* services = world.CreateObject("UIServices");
        tweens = services->AddComponent<UI::TweenAnimation>();
        services->AddComponent<UI::DragAndDropController>();
        services->AddComponent<UI::ItemsFactory>();
        services->AddComponent<EventsQueue>();
        loader = services->AddComponent<Loader>();
        sounds = world.CreateObject("Sounds")->AddComponent<QorvUiTest::SoundsService>();
        effects = world.CreateObject("Effects")->AddComponent<Effects>();
        analitycs = world.CreateObject("Analytics")->AddComponent<QorvPriceTest::AnalitycsService>();

        // Ships of levels 1 to 5, each paying 10 x its level in gold when a merge makes it.
        std::string items;
        for (int64_t level = 1; level <= TopLevel; ++level) {
            if (!items.empty()) items += ",";
            items += R"({"id": ")" + QorvEditionTest::ShipId(level) + R"(", "type": 101, "level": )" +
                     std::to_string(level) + R"(, "rewardOnCreate": {"resourceType": 1, "resourceId": "resources.gold", "category": "merge",
                     "amount": )" + std::to_string(10 * level) + ".0}}";
        }
        Engine::ValueDict table = QorvPriceTest::Json(R"({"items": [)" + items + "]}");
        designerUnits.Deserealize(&table);
        QorvEditionTest::ReadUsualSlots(designerSlots);
        QorvEditionTest::LoadNoUnits(units);
        gold = QorvPriceTest::AddRecord<DataResource>(resources, "resources.gold");

        // The main tutorial has two steps; it runs until a test completes it.
        designerTutorials.SetList({QorvPriceTest::FromFields<ReferenceTutorial>(
            R"({"id": "tutorials.main", "type": 14, "steps": {"items": [{"order": 0}, {"order": 1}]}})")});
        container->collections[ReferenceType::Tutorials] = &designerTutorials;
        profile->collections[ReferenceType::Tutorials] = &tutorials;
        tutorials.Init();
        tutorial = tutorials.GetItem<DataTutorial>("tutorials.main");
    }

    // ---- the world ----

    /// The player's board with the slots given (at least 4: a new player's), then the board
    /// screen on a 1080 x 1920 canvas, started.
    void Open(const std::vector<Holds>& board, bool tutorialCompleted = true) {
        slots.Load(nullptr);
        if (board.size() > slots.Items().size())
            slots.IncrementSlots(static_cast<int64_t>(board.size() - slots.Items().size()));
        for (size_t i = 0; i < board.size(); ++i) Place(i, board[i]);
        if (tutorialCompleted) tutorial->SetIsCompleted(true);
        OpenScreen();
    }

    /// The board screen on a 1080 x 1920 canvas, started, over the board as it is.
    void OpenScreen() {
        canvas = Engine::UI::CreateUIObject(world, "Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        screen = Engine::SceneLoader::Instantiate(world, "UI/Parts/Base/Board.json", canvas);
        ASSERT_NE(screen, nullptr);
        Step();
        panel = screen->GetComponentInChildren<PanelSlots>();
        ASSERT_NE(panel.Get(), nullptr);
    }

    /// Puts what h says into the slot at a board position.
    void Place(size_t position, Holds h) {
        DataSlot& slot = Slot(position);
        if (h.level == 0) return slot.SetUnit(std::string(), UnitAction::Removed);
        if (h.state == UnitState::Hidden) return slot.SetUnit(QorvEditionTest::ShipId(h.level), UnitAction::Generated);
        slot.SetUnit(QorvEditionTest::ShipId(h.level), UnitAction::Moved);
        if (h.state == UnitState::Busy) slot.SetState(UnitState::Busy);
    }

    /// What the slot at a board position holds.
    Holds At(size_t position) {
        const DataSlot& slot = Slot(position);
        if (slot.UnitId().empty()) return Free();
        ReferenceUnit* ship = designerUnits.GetRef<ReferenceUnit>(slot.UnitId());
        return {ship ? ship->Level() : -1, slot.State()};
    }

    // ---- the screen ----

    ItemSlotTessarks* Cell(size_t position) {
        auto cells = panel->Dictionary();
        auto found = cells.find(&Slot(position));
        return found == cells.end() ? nullptr : found->second;
    }
    ItemUnitTessarks* Tile(size_t position) {
        ItemSlotTessarks* cell = Cell(position);
        return cell ? cell->Unit() : nullptr;
    }
    /// Drags with the pointer from the centre of one board position to that of another, a frame
    /// a move, and lets go.
    void Drag(size_t from, size_t to) { DragTo(from, Centre(Cell(to)->Owner())); }
    void DragTo(size_t from, glm::vec2 target) { CanvasTest::Drag(Centre(Cell(from)->Owner()), target); }
    /// A click at the centre of a board position.
    void TapCell(size_t position) { Click(Cell(position)->Owner()); }

    /// How often an id stands in a list of ids played.
    static size_t Count(const std::vector<int>& ids, int id) {
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
    }
    /// The sound ids played, in order.
    std::vector<int> Played() const { return sounds->record.Ids(); }

    DataResource* gold = nullptr;
    ReferenceTutorials designerTutorials;
    DataTutorials tutorials;
    DataTutorial* tutorial = nullptr;
    QorvUiTest::TestUI* ui = nullptr;
    Engine::Ref<UI::TweenAnimation> tweens;
    Loader* loader = nullptr;
    QorvUiTest::SoundsService* sounds = nullptr;
    Effects* effects = nullptr;
    QorvPriceTest::AnalitycsService* analitycs = nullptr;
    SceneObject* canvas = nullptr;
    SceneObject* screen = nullptr;
    Engine::Ref<PanelSlots> panel;
};

} // namespace QorvBoardTest
