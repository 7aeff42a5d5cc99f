// What the board gives the track: a ship dragged onto a drop target of the track sails (its tile
// stays, dimmed), a click calls it back, and a slot that left the board sends nothing sailing. The
// tiles the dragged ship could merge with light up while it is dragged.

#include "tests/editions/idle_merge/board/BoardScreenFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Input.h"
#include "ui/dragdrop/IDragAndDropController.h"
#include "ui/dragdrop/IDroppableObject.h"
#include "ui/dragdrop/PanelDrag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace QorvBoardTest {

namespace {

/// Stands for the track's drop targets: a ship dropped here is sent sailing.
class TrackDrop : public Engine::Behaviour, public UI::IDroppableObject, public Engine::UI::IDropHandler {
public:
    void OnDrop(Engine::UI::PointerEventData&) override {
        ExtensionsBase::Instance<UI::IDragAndDropController>(StaticType::DragAndDropController)->DropObject(this);
    }
    void OnDropObject(UI::IDraggableObject* dragged) override {
        if (auto* tile = dynamic_cast<ItemUnitTessarks*>(dragged)) tile->PutIntoWay();
    }
};

class BoardTrack : public BoardScreen {
protected:
    void OpenWithTrack(const std::vector<Holds>& board) {
        Open(board);
        SceneObject* track = Engine::UI::CreateUIObject(world, "Track", canvas);
        auto* rect = Engine::UI::RectTransform::Of(track);
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 0.0f});
        rect->SetPivot({0.5f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 1400.0f});
        rect->SetSizeDelta({0.0f, 400.0f});
        track->AddComponent<Engine::UI::Image>();
        track->AddComponent<TrackDrop>();
        trackAt = glm::vec2(540.0f, 1600.0f);
        Step();
    }
    float CellAlpha(size_t position) { return Cell(position)->canvasGroup->Alpha(); }
    size_t SailingShips() {
        size_t n = 0;
        for (size_t i = 0; i < slots.Items().size(); ++i) n += Slot(i).State() == UnitState::Busy ? 1 : 0;
        return n;
    }

    glm::vec2 trackAt{0.0f};
};

} // namespace

TEST_F(BoardTrack, AShipDroppedOnTheTrackSailsDimmedAndAClickCallsItBack) {
    struct Case {
        const char* name;
        // The click that calls it back lands on the return button, else on the tile.
        bool onReturnButton;
    };
    for (const Case c : {Case{"tile", false}, Case{"return button", true}}) {
        SCOPED_TRACE(c.name);
        OpenWithTrack({Ship(2), Free(), Free(), Free()});
        clock.Advance(100.0);
        const size_t sent = Heard(Message::PutUnitToWay);
        DragTo(0, trackAt);
        ItemUnitTessarks* tile = Tile(0);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(At(0).state, UnitState::Busy);
        EXPECT_EQ(Slot(0).LastEarnedTS(), clock.Now()) << "its earning clock starts";
        EXPECT_EQ(Heard(Message::PutUnitToWay), sent + 1);
        EXPECT_EQ(Count(Played(), 2), 1u);
        EXPECT_EQ(tile->canvasGroup->Alpha(), ItemUnitTessarks::BusyAlpha);
        EXPECT_EQ(CellAlpha(0), ItemUnitTessarks::BusyAlpha);
        EXPECT_TRUE(tile->returnButton->Owner()->ActiveSelf());
        EXPECT_FALSE(tile->levelBadge->ActiveSelf());

        const glm::vec2 at = c.onReturnButton ? Centre(tile->returnButton->Owner()) : Centre(tile->Owner());
        Engine::UI::Input::Headless().Down(at);
        Step();
        Engine::UI::Input::Headless().Up(at);
        Step();
        EXPECT_EQ(At(0).state, UnitState::Normal);
        EXPECT_EQ(Heard(Message::ReturnUnit), 1u);
        EXPECT_EQ(Count(Played(), 9), 1u);
        ASSERT_EQ(Tile(0), tile);
        EXPECT_EQ(tile->canvasGroup->Alpha(), 1.0f);
        EXPECT_EQ(CellAlpha(0), 1.0f);
        EXPECT_FALSE(tile->returnButton->Owner()->ActiveSelf());
        EXPECT_TRUE(tile->levelBadge->ActiveSelf());

        // A second click on a ship standing on the board calls nothing back.
        TapCell(0);
        EXPECT_EQ(Heard(Message::ReturnUnit), 1u);
        world.Destroy(canvas);
        Step();
        heard.received.clear();
        sounds->record.calls.clear();
    }
}

TEST_F(BoardTrack, ASlotThatLeftTheBoardSendsNothingSailing) {
    // The last slot's ship moves to the first free slot when its slot goes.
    OpenWithTrack({Free(), Ship(1), Free(), Free(), Ship(4)});
    ItemUnitTessarks* old = Tile(4);
    const Engine::Ref<ItemUnitTessarks> watched(old);
    slots.IncrementSlots(-1);
    ASSERT_EQ(slots.Items().size(), 4u);
    EXPECT_EQ(At(0).level, 4);
    ASSERT_TRUE(watched) << "the old tile lives on to the end of the frame";
    EXPECT_EQ(old->DataSlot(), nullptr);
    old->PutIntoWay();
    old->OnReturnClick();
    EXPECT_EQ(SailingShips(), 0u);
    EXPECT_EQ(Heard(Message::PutUnitToWay), 0u);
    Step();
    EXPECT_FALSE(watched);
    ASSERT_NE(Tile(0), nullptr);
    EXPECT_EQ(Tile(0)->CurrentLevel(), 4);
    EXPECT_EQ(At(0).state, UnitState::Normal);
}

TEST_F(BoardTrack, TilesTheDraggedShipCanMergeWithLightUpUntilTheDrop) {
    OpenWithTrack({Ship(2), Ship(2), Ship(3), Ship(2)});
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(Tile(i)->Highlighter(), nullptr);
        EXPECT_FALSE(Tile(i)->Highlighter()->ActiveSelf());
    }
    const glm::vec2 start = Centre(Cell(0)->Owner());
    const glm::vec2 target = Centre(Cell(2)->Owner());
    auto& pointer = Engine::UI::Input::Headless();
    pointer.Down(start);
    Step();
    pointer.Move(start + glm::vec2(30.0f, 30.0f));
    Step();
    EXPECT_FALSE(Tile(0)->Highlighter()->ActiveSelf()) << "not the dragged tile itself";
    EXPECT_TRUE(Tile(1)->Highlighter()->ActiveSelf());
    EXPECT_FALSE(Tile(2)->Highlighter()->ActiveSelf());
    EXPECT_TRUE(Tile(3)->Highlighter()->ActiveSelf());
    EXPECT_EQ(Tile(0)->canvasGroup->Alpha(), ItemUnitTessarks::DraggedAlpha);
    // The drag ghost shows the ship's board picture.
    auto* ghost = screen->GetComponentInChildren<UI::PanelDrag>();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->icon->GetSprite().path, designerUnits.UnitOfLevel(2)->IconSlot());
    EXPECT_TRUE(ghost->icon->Owner()->ActiveSelf());
    // It is painted over the tiles, whose own canvases sort above the board.
    const auto& painted = Engine::UI::CanvasSystem::Of(world).GetDrawList().items;
    auto paintedAt = [&](const SceneObject* source) {
        for (size_t i = 0; i < painted.size(); ++i)
            if (painted[i].source == source) return static_cast<int>(i);
        return -1;
    };
    EXPECT_GT(paintedAt(ghost->icon->Owner()), paintedAt(Tile(3)->icon0->Owner()));
    EXPECT_GE(paintedAt(Tile(3)->icon0->Owner()), 0);

    pointer.Move(target);
    Step();
    pointer.Up(target);
    Step();
    EXPECT_EQ(At(0).level, 3);
    EXPECT_EQ(At(2).level, 2);
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Tile(i)->Highlighter()->ActiveSelf()) << "position " << i;
    EXPECT_FALSE(ghost->icon->Owner()->ActiveSelf());
    // The two swapped tiles went, their lights back in the effects' pool.
    EXPECT_EQ(std::count(effects->pooled.begin(), effects->pooled.end(), 13), 2);
}

} // namespace QorvBoardTest
