/*
 * Runs one memory cell from open to covered and open again. Initialize takes the cell's data and
 * shows its treasure, Hide swaps the treasure for the cover, and Show answers a tap: an empty cell
 * adds a mistake, a treasure cell hands its id and picture object to the panel. If the cell still
 * exists after that, SetLoadingItem adds the opened look and turns the cover's image off.
 */
#include "editions/kids/levels/HiddenItem.h"

#include "content/ObjectTemplate.h"
#include "core/contracts/IResourcesLoader.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/drag/KidsTransforms.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "ui/UISound.h"
#include "ui/tweens/TweenExtensions.h"
#include "editions/kids/levels/ItemLevelMemorize.h"

namespace Qorv::UI {

namespace {

// The sorting order of a found treasure's own canvas: above every cell of the grid.
constexpr int TreasureOrder = 100;

void SetActive(Engine::UI::Image* image, bool active) {
    if (image && image->Owner()) image->Owner()->SetActive(active);
}

} // namespace

// The index counts within one type: text 0 is the cover's picture and text 1, read only for a cell
// with a treasure, is the treasure's.
void HiddenItem::Initialize(const MessageParameters& parameters) {
    level.Reset(ExtensionMethods::Get<ZIVIDA::ItemLevelMemorize*>(parameters, 0));
    Engine::SceneObject* cellRect = rect ? rect.Get() : Owner();
    if (Engine::SceneObject* parent = ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0); parent && cellRect)
        cellRect->SetParent(parent);
    if (cellRect) cellRect->SetLocalScale(glm::vec3(1.0f));
    // Without a LoadingItem among the parameters the cell keeps the one it already has.
    if (const auto* given = ExtensionMethods::Get<ZIVIDA::LoadingItem*>(parameters, 0)) loading = *given;
    empty = !ExtensionMethods::Get<bool>(parameters, 0);
    IResourcesLoader* loader = ResourcesLoader();
    if (Engine::UI::Image* cover = blind.Get()) {
        SetActive(cover, false);
        ZIVIDA::LoadSprite(loader, cover, ExtensionMethods::Get<std::string>(parameters, 0));
    }
    if (empty) {
        SetActive(treasure.Get(), false);
        return;
    }
    treasureId = ExtensionMethods::Get<std::string>(parameters, 1);
    // The open grid shows every treasure until the cover sweep.
    if (Engine::UI::Image* picture = treasure.Get()) {
        SetActive(picture, true);
        ZIVIDA::LoadSprite(loader, picture, treasureId);
    }
}

void HiddenItem::DestroySelf() {
    if (Owner() && GetWorld()) GetWorld()->Destroy(Owner());
}

void HiddenItem::Hide() {
    covered = true;
    SetActive(treasure.Get(), false);
    Engine::UI::Image* cover = blind.Get();
    SetActive(cover, true);
    PlaySound(appear);
    // The animated object stands in for the cover, so the cover switched on above goes off again
    // and the grow-in is skipped.
    if (useHideAnimation && animatedItem) {
        animatedItem->SetActive(true);
        SetActive(cover, false);
        return;
    }
    if (cover && cover->Owner())
        TweenExtensions::TweenScale(cover->Owner(), nullptr, 0.0f, 1.0f, scaleTime, TweenMode::OneWay, 1);
}

void HiddenItem::Show() {
    if (!empty && showed) return;
    if (empty) {
        if (ZIVIDA::GameManagerWumpe* manager = ZIVIDA::GameManagerWumpe::Find()) manager->CountMistake();
        PlaySound(usual);
    } else {
        PlaySound(special);
        Engine::UI::Image* picture = treasure.Get();
        SetActive(picture, true);
        if (picture && picture->Owner())
            if (auto* own = picture->Owner()->GetComponent<Engine::UI::Canvas>()) {
                own->SetOverrideSorting(true);
                own->SetSortingOrder(TreasureOrder);
            }
        // The panel may destroy this cell while it handles the click, so the cell is checked
        // through a Ref before its fields are touched again. During ItemClick, Showed() still
        // answers false.
        Engine::Ref<HiddenItem> self(this);
        if (ZIVIDA::ItemLevelMemorize* panel = level.Get())
            panel->ItemClick(treasureId, picture ? picture->Owner() : nullptr);
        if (!self) return;
    }
    showed = true;
    SetLoadingItem();
}

void HiddenItem::SetLoadingItem() {
    Engine::World* world = GetWorld();
    IResourcesLoader* loader = ResourcesLoader();
    if (world && loader && Owner() && !loading.path.empty() && ZIVIDA::IsInsideAssets(loading.path, "[HiddenItem] " + Name()))
        if (ObjectTemplate* found = loader->Load<ObjectTemplate>(loading.path)) {
            Engine::SceneObject* animated = world->CreateObject("Animated", Owner());
            // The copy takes the cell's position before its parent gets the scale and offset;
            // placed afterwards, it would lose the offset.
            if (Engine::SceneObject* made = found->Instantiate(*world, animated)) made->SetPosition(Owner()->Position());
            animated->SetLocalScale(loading.localScale);
            animated->SetLocalPosition(loading.localPos);
        }
    // Reached also when no template was loaded, so an opened cell loses its cover either way.
    if (Engine::UI::Image* cover = blind.Get()) cover->SetEnabled(false);
}

} // namespace Qorv::UI
