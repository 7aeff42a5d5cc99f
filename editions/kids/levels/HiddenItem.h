#pragma once

#include "core/types/UIItemType.h"
#include "editions/kids/LoadingItem.h"
#include "editions/kids/hints/IHintMemoryCell.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <glm/glm.hpp>
#include <string>

namespace Qorv::ZIVIDA {
class ItemLevelMemorize;
} // namespace Qorv::ZIVIDA

namespace Qorv::UI {

/// One cell of the memory grid: open (its treasure, if any, shows) until Hide covers it; a tap
/// (Show, bound in the cell template) opens it again. An empty cell counts a mistake at every tap;
/// a treasure cell opens once, lifts its treasure above the grid and hands it to the panel.
///
/// Designer fields after UIBase's: "appear" (2), "usual" (2), "special" (2), "rect", "scaleTime"
/// (0.1), "treasure", "blind", "useHideAnimation" (false), "animatedItem", "effectId" (-1).
class HiddenItem : public UIBase, public IUIItem, public ZIVIDA::IHintMemoryCell {
public:
    int appear = 2;
    int usual = 2;
    int special = 2;
    Engine::Ref<Engine::SceneObject> rect;
    float scaleTime = 0.1f;
    Engine::Ref<Engine::UI::Image> treasure;
    Engine::Ref<Engine::UI::Image> blind;
    bool useHideAnimation = false;
    Engine::Ref<Engine::SceneObject> animatedItem;
    int effectId = -1;
    ZIVIDA::LoadingItem loading;
    std::string treasureId;
    bool empty = true;
    /// The cell has been opened by a tap (the hint hand passes over it).
    bool showed = false;

    // What the hint hand reads: whether the cell is open, and the cell itself.
    bool Showed() const override { return showed; }
    Engine::SceneObject* Transf() const override { return Owner(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, appear);
        QORV_FIELD(v, usual);
        QORV_FIELD(v, special);
        QORV_FIELD(v, rect);
        QORV_FIELD(v, scaleTime);
        QORV_FIELD(v, treasure);
        QORV_FIELD(v, blind);
        QORV_FIELD(v, useHideAnimation);
        QORV_FIELD(v, animatedItem);
        QORV_FIELD(v, effectId);
    }

    // ---- IUIItem ----
    /// Reads, by type: the panel, whether the cell holds a treasure (bool), the cover's sprite path
    /// (first text), the LoadingItem, the cells' parent (an object) and the treasure's sprite path
    /// (second text).
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemHidden; }

    ZIVIDA::ItemLevelMemorize* Level() const { return level.Get(); }
    /// Covers the cell: treasure off, cover on with its grow-in (or the animated cover), the
    /// appear sound.
    void Hide();
    /// The cell's tap.
    void Show();
    /// The opened cell's object ("Animated" with the loading template), then the cover no longer
    /// draws or takes taps.
    void SetLoadingItem();
    bool Covered() const { return covered; }

private:
    Engine::Ref<ZIVIDA::ItemLevelMemorize> level;
    int id = 0;
    bool covered = false;
};

} // namespace Qorv::UI
