// The cube field: the grid cell of a point, placing and removing blocks on the current stage, the
// pool of removed blocks, stage moves with the other stages half transparent, the transparency and
// ground toggles; the cube kinds, their stored form and the kind in use; the palette's toggles;
// the loading window.

#include "tests/core/CoreFixture.h"
#include "tests/editions/minor/MinorTestSupport.h"
#include "tests/support/SourceDir.h"

#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/types/Page.h"
#include "editions/minor/brindo/BrindoComponents.h"
#include "editions/minor/brindo/FieldController.h"
#include "editions/minor/brindo/ItemCube.h"
#include "editions/minor/brindo/PanelCubes.h"
#include "editions/minor/brindo/ProfileBrindo.h"
#include "editions/minor/brindo/ReferencesContainerBrindo.h"
#include "editions/minor/brindo/WindowLoadingScreen.h"
#include "engine/Assets.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SelectableComponents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/physics/PhysicsComponents.h"
#include "ui/items/ItemsFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qorv;
using namespace Qorv::BRINDO;
using Engine::SceneObject;

namespace {

// The order matters: red comes first and is the fallback when no kind is in use. The prefab path
// is also the placed block's name and the key of its pool.
const char* const Kinds = R"({"items": [
    {"id": "cubes.red", "type": 301, "name": "cube_red", "prefab": "brindo/Cubes/CubeRed"},
    {"id": "cubes.blue", "type": 301, "name": "cube_blue", "prefab": "brindo/Cubes/CubeBlue"},
    {"id": "cubes.green", "type": 301, "name": "cube_green", "prefab": "brindo/Cubes/CubeGreen"}]})";

// White leaves a block's own colours alone, so the two tints differ in alpha only.
constexpr glm::vec4 Opaque{1.0f};
constexpr glm::vec4 Half{1.0f, 1.0f, 1.0f, 0.5f};

// The edition's container and profile with three kinds, none of them the default, and the field.
class CubeField : public QorvTest::CoreFixture {
protected:
    // The container must hold the kinds before Cubes().Init() builds the profile's items from
    // them. The field is not told that the profile has loaded; a test does that with Loaded().
    void SetUp() override {
        previousRoot = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Engine::RegisterRenderComponents();
        Engine::RegisterPhysicsComponents();
        RegisterBrindoComponents();
        container = Create<ReferencesContainerBrindo>("Container");
        SetKinds(Kinds);
        profile = Create<ProfileBrindo>("Profile");
        profile->Cubes().Init();
        SceneObject* object = world.CreateObject("Field");
        // The ground is a child of the field's object, so it rises with it when the stage changes.
        ground = world.CreateObject("Ground", object);
        field = object->AddComponent<FieldController>();
        field->plane.Reset(ground);
    }
    void TearDown() override { Engine::Assets::SetRoot(previousRoot); }

    // Makes a new reference set on each call, so kinds from an earlier call do not linger.
    void SetKinds(const char* json) {
        container->cubes = std::make_shared<ReferenceCubes>();
        EXPECT_EQ(Engine::ReadFields(*container->cubes, QorvMinorTest::Dict(json)), 0u);
    }
    // Hands the message directly to the field, with no real loading behind it. Until then the
    // field places nothing.
    void Loaded() { field->Reaction(Message::ProfileLoaded, {}); }
    // A tap on the ground at a point, as the fixed camera tells it.
    void TapGround(glm::vec3 point) { field->Reaction(Message::Hit, {point, ground}); }
    // A block's position is the low corner of its cell, so half a unit on each axis gives its
    // centre at size 1: a block at (-1, 0, 2) is hit at (-0.5, 0.5, 2.5).
    void TapBlock(SceneObject* block) { field->Reaction(Message::Hit, {block->Position() + glm::vec3(0.5f), block}); }
    // The number is relative to the current stage: 1 goes up one, -1 down one.
    void MoveStage(int n) { field->Reaction(Message::Movement, {n}); }
    void Release(ButtonKey key) { field->Reaction(Message::Button, {key, ButtonMode::Up}); }

    std::filesystem::path previousRoot;
    ReferencesContainerBrindo* container = nullptr;
    ProfileBrindo* profile = nullptr;
    SceneObject* ground = nullptr;
    FieldController* field = nullptr;
};

TEST_F(CubeField, APointLandsInTheCellBelowItOnEveryAxisAtAnySize) {
    struct Row {
        float size;
        glm::vec3 point, cell;
    };
    const std::vector<Row> rows = {
        {1.0f, {0.3f, 0.0f, 0.3f}, {0.0f, 0.0f, 0.0f}},      {1.0f, {-0.3f, 0.0f, -0.3f}, {-1.0f, 0.0f, -1.0f}},
        {1.0f, {-1.0f, 2.0f, -1.0f}, {-1.0f, 2.0f, -1.0f}},   {1.0f, {2.7f, 1.5f, -2.2f}, {2.0f, 1.0f, -3.0f}},
        {0.5f, {0.3f, 0.0f, 0.7f}, {0.0f, 0.0f, 0.5f}},       {0.5f, {-0.3f, 0.0f, -0.7f}, {-0.5f, 0.0f, -1.0f}},
        {0.5f, {-1.0f, 0.5f, -0.5f}, {-1.0f, 0.5f, -0.5f}},   {0.5f, {1.0f, 0.0f, -1.25f}, {1.0f, 0.0f, -1.5f}},
        // A point on the ground of a stage, a hair below it after the ray's rounding, is on it.
        {1.0f, {0.5f, 0.99999f, 0.5f}, {0.0f, 1.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        field->size = row.size;
        const glm::vec3 cell = field->GetPosition(row.point);
        EXPECT_NEAR(glm::distance(cell, row.cell), 0.0f, 1e-5f)
            << "size " << row.size << " point " << row.point.x << " " << row.point.y << " " << row.point.z
            << " gave " << cell.x << " " << cell.y << " " << cell.z;
    }
}

TEST_F(CubeField, TappingTheGroundPlacesABlockAndTappingItAgainTakesItAway) {
    TapGround({0.4f, 0.0f, 0.4f});
    EXPECT_TRUE(field->Field().empty()) << "before the profile no kind is known";
    Loaded();
    // -0.4 and 2.6 round down to -1 and 2, which is where the block's corner must stand.
    TapGround({-0.4f, 0.0f, 2.6f});
    ASSERT_EQ(field->Field().size(), 1u);
    SceneObject* block = field->Field()[0];
    EXPECT_EQ(block->Name(), "brindo/Cubes/CubeRed") << "no kind in use: the first kind";
    EXPECT_EQ(block->Position(), glm::vec3(-1.0f, 0.0f, 2.0f));
    EXPECT_EQ(field->CubesOf(0).size(), 1u);

    // The same spot again: the occupied cell is cleared, nothing placed.
    TapGround({-0.6f, 0.0f, 2.2f});
    // -0.6 and 2.2 round down to the same cell as the first tap, so occupancy goes by cell and not
    // by the exact point.
    EXPECT_TRUE(field->Field().empty());
    // Removing a block only deactivates it and moves it to the pool of its prefab, so this pointer
    // stays usable for the checks below.
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_EQ(field->Pool("brindo/Cubes/CubeRed").size(), 1u);

    // Placing the same kind again reuses the removed block, opaque.
    TapGround({5.5f, 0.0f, 5.5f});
    ASSERT_EQ(field->Field().size(), 1u);
    // The same pointer shows that the pooled object came back and no new one was made. It also has
    // to leave the pool, or it could be handed out twice.
    EXPECT_EQ(field->Field()[0], block);
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(FieldController::Tint(block), Opaque);
    EXPECT_TRUE(field->Pool("brindo/Cubes/CubeRed").empty());

    // A tap on the block itself takes it away; a point off the stage places nothing.
    TapBlock(block);
    EXPECT_TRUE(field->Field().empty());
    // A height of 1.5 rounds down to stage 1 while the field is on stage 0, so the tap is ignored.
    TapGround({0.5f, 1.5f, 0.5f});
    EXPECT_TRUE(field->Field().empty());
}

TEST_F(CubeField, MovingStageFadesTheStageLeftAndOnlyTheCurrentStageAnswers) {
    Loaded();
    TapGround({0.5f, 0.0f, 0.5f});
    TapGround({1.5f, 0.0f, 0.5f});
    // A copy of the list, so these blocks can still be checked after the field has changed.
    const std::vector<SceneObject*> below = field->CubesOf(0);
    ASSERT_EQ(below.size(), 2u);

    MoveStage(1);
    EXPECT_EQ(field->Stage(), 1);
    // The field's object stands at the height of its stage: stage 1 at size 1 is y = 1.
    EXPECT_FLOAT_EQ(field->Owner()->Position().y, 1.0f);
    for (SceneObject* block : below) EXPECT_EQ(FieldController::Tint(block), Half);
    TapGround({0.5f, 1.0f, 0.5f});
    ASSERT_EQ(field->CubesOf(1).size(), 1u);
    EXPECT_EQ(field->CubesOf(1)[0]->Position(), glm::vec3(0.0f, 1.0f, 0.0f));
    // The block's centre is at y = 0.5, which belongs to stage 0, while the field is on stage 1.
    TapBlock(below[0]);
    EXPECT_EQ(field->CubesOf(0).size(), 2u) << "a block one stage below does not answer";

    // Back down: the stage reached is opaque, the one left fades.
    MoveStage(-1);
    // Both sides of a move are repainted: the stage reached becomes opaque again and the stage
    // left turns half transparent.
    for (SceneObject* block : below) EXPECT_EQ(FieldController::Tint(block), Opaque);
    EXPECT_EQ(FieldController::Tint(field->CubesOf(1)[0]), Half);

    // A movement without an int (the input service's own) changes nothing.
    field->Reaction(Message::Movement, {glm::vec3(1.0f, 0.0f, 0.0f)});
    EXPECT_EQ(field->Stage(), 0);
    EXPECT_EQ(FieldController::Tint(field->CubesOf(1)[0]), Half);
}

TEST_F(CubeField, TheTogglesSwitchTransparencyAndTheGroundOnRelease) {
    Loaded();
    TapGround({0.5f, 0.0f, 0.5f});
    SceneObject* block = field->CubesOf(0)[0];
    MoveStage(1);
    EXPECT_EQ(FieldController::Tint(block), Half);

    // Switching transparency off repaints the blocks already faded at once, without waiting for a
    // move.
    Release(ButtonKey::Use);
    EXPECT_FALSE(field->Transparent());
    EXPECT_EQ(FieldController::Tint(block), Opaque);
    MoveStage(1);
    EXPECT_EQ(FieldController::Tint(block), Opaque) << "without transparency the stage left keeps its colours";
    Release(ButtonKey::Use);
    // The field is on stage 2 by now and the block is two stages below, so switching transparency
    // on fades more than the neighbouring stage.
    EXPECT_EQ(FieldController::Tint(block), Half);
    field->Reaction(Message::Button, {ButtonKey::Use, ButtonMode::Down});
    EXPECT_TRUE(field->Transparent()) << "only a release toggles";

    Release(ButtonKey::Tab);
    EXPECT_FALSE(ground->ActiveSelf());
    Release(ButtonKey::Tab);
    EXPECT_TRUE(ground->ActiveSelf());
    // With the ground reference empty, a release of Tab must still be harmless. Nothing is
    // compared afterwards; the test passes by getting through the call.
    field->plane.Reset();
    Release(ButtonKey::Tab);
}

TEST_F(CubeField, TheKindInUseIsTheFirstUsedOneOrTheFirstAndIsKeptByItsStoredForm) {
    DataCubes& cubes = profile->Cubes();
    ASSERT_EQ(cubes.Items().size(), 3u);
    EXPECT_EQ(cubes.Current()->Id(), "cubes.red") << "none in use: the first kind";
    cubes.GetItem<DataCube>("cubes.green")->SetUse(true);
    // SetUse does not clear the other items, so green and blue are both in use here. Blue is
    // marked last but sits earlier in the collection, and that decides.
    cubes.GetItem<DataCube>("cubes.blue")->SetUse(true);
    EXPECT_EQ(cubes.Current()->Id(), "cubes.blue") << "several in use: the first in collection order";
    // A collection without Init has no items, so Current() returns null and callers have to expect
    // it.
    EXPECT_EQ(DataCubes().Current(), nullptr);

    // Writes green out and reads it into a new object. The use flag survives, and the copy answers
    // to "2", green's place in the collection counted from zero, instead of its reference id.
    auto read = MakeData<DataCube>(cubes.GetItem<DataCube>("cubes.green")->Serialize());
    EXPECT_TRUE(read->Used());
    EXPECT_EQ(read->Id(), "2");
    // A default kind is in use for a new player.
    SetKinds(R"({"items": [{"id": "cubes.red", "type": 301}, {"id": "cubes.blue", "type": 301, "isDefault": true}]})");
    // A separate collection, built after the kinds were replaced. Blue is in use without any
    // SetUse call, purely from its isDefault flag.
    DataCubes fresh;
    fresh.Init();
    EXPECT_FALSE(fresh.GetItem<DataCube>("cubes.red")->Used());
    EXPECT_TRUE(fresh.GetItem<DataCube>("cubes.blue")->Used());

    // These compare addresses: the lookups by type must return the very objects held, so that a
    // change made through one is seen through the other.
    EXPECT_EQ(container->GetRefs(ReferenceType::Cubes), container->cubes.get());
    EXPECT_EQ(profile->GetDatas(ReferenceType::Cubes), &profile->Cubes());
    EXPECT_TRUE(profile->Serialize().Find("cubes"));
}

// The palette on a canvas, its items made by the items factory from the shipped template.
TEST_F(CubeField, ThePaletteNumbersItsItemsAndItsTogglesChooseTheKind) {
    Engine::UI::RegisterCanvasComponents();
    Engine::UI::RegisterSelectableComponents();
    // The palette gets its items from this factory, so it has to exist before the palette becomes
    // active.
    Create<UI::ItemsFactory>("ItemsFactory");
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    SceneObject* object = world.CreateObject("Palette", canvas);
    // Kept inactive while its components are added and wired, so the panel does not start with an
    // empty root or toggle group. Activating it further down starts it complete.
    object->SetActive(false);
    object->AddComponent<Engine::UI::RectTransform>();
    auto* group = object->AddComponent<Engine::UI::ToggleGroup>();
    auto* panel = object->AddComponent<PanelCubes>();
    panel->root.Reset(world.CreateObject("Items", object)->AddComponent<Engine::UI::RectTransform>());
    panel->toggleGroup.Reset(group);
    profile->Cubes().GetItem<DataCube>("cubes.blue")->SetUse(true);
    // Clears the mark left by SetUse above, so the later check on Changed() sees only what
    // building the palette does.
    profile->Cubes().SetChanged(false);
    object->SetActive(true);
    Step();

    std::vector<CUBES::ItemCube*> items;
    for (UI::IUIItem* item : panel->Items()) items.push_back(dynamic_cast<CUBES::ItemCube*>(item));
    ASSERT_EQ(items.size(), 3u);
    std::vector<std::string> numbers;
    std::vector<bool> on;
    for (CUBES::ItemCube* item : items) {
        // The cast gives null for an item of another type, so this must hold before the item is
        // used.
        ASSERT_NE(item, nullptr);
        numbers.push_back(item->number->GetText());
        on.push_back(item->toggle->IsOn());
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(on, (std::vector<bool>{false, true, false}));
    // Setting the toggles to their first state must not count as a choice by the player.
    EXPECT_FALSE(profile->Cubes().Changed()) << "building the palette writes nothing";

    // Switching green on must also take blue out of use. Blue is earlier in the collection, so if
    // it stayed in use, Current() would still return it.
    items[2]->toggle->SetIsOn(true);
    EXPECT_EQ(profile->Cubes().Current()->Id(), "cubes.green");
    EXPECT_FALSE(profile->Cubes().GetItem<DataCube>("cubes.blue")->Used());
    Loaded();
    // The field was built before the choice was made, so placing green shows that it goes by the
    // kind in use now.
    TapGround({0.5f, 0.0f, 0.5f});
    EXPECT_EQ(field->Field().at(0)->Name(), "brindo/Cubes/CubeGreen") << "the field places the kind chosen";
}

TEST_F(CubeField, TheLoadingWindowRequestsTheBasePageOnceTheProfileHasLoaded) {
    auto* window = Create<BRINDO::WindowLoadingScreen>("Loading");
    // Keeps the window from hiding itself in the first frame, before the message arrives.
    window->hideOnStart = false;
    Step();
    QorvTest::BusWatcher heard;
    // Subscribed after that frame, so only what the window sends in answer to ProfileLoaded is
    // counted.
    window->AddSubscriber(&heard);
    window->Reaction(Message::ProfileLoaded, {});
    ASSERT_EQ(heard.Count(Message::RequestPage), 1u);
    EXPECT_EQ(ExtensionMethods::Get<Page>(heard.received.back().parameters, 0), Page::Base);
    // The watcher is a local that is destroyed before the fixture's world, so the window must drop
    // its pointer to it first.
    window->RemoveSubscriber(&heard);
}

} // namespace
