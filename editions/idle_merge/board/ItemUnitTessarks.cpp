/*
 * Shows the ship or closed box of one board slot and turns clicks, drags and drops into slot
 * changes. UpdateInfo copies the slot's ship id and draws its state; a hidden slot then goes
 * through StartFall, StartToNormal and the timed or clicked SetNormal. Drops on a standing ship
 * end in Swap or Merge. A merge changes the slots at once but keeps this tile until EndMerge lets
 * the cell redraw. Slot changes and UI messages can destroy the tile, so methods hold a Ref to
 * themselves and test it before going on.
 */
#include "editions/idle_merge/board/ItemUnitTessarks.h"

#include "content/SpriteAsset.h"
#include "core/bus/EventsQueue.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IPayer.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataTutorial.h"
#include "data/rewards/ReferenceRewardResource.h"
#include "editions/idle_merge/board/BoardEffects.h"
#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/UISound.h"
#include "ui/dragdrop/IDragAndDropController.h"
#include "ui/tweens/TweenExtensions.h"

#include <glm/glm.hpp>

namespace Qorv {

namespace {

// Passes null through, so an unset designer field can go straight into SetShown or StopAllTweens.
Engine::SceneObject* ObjectOf(const Engine::Component* component) { return component ? component->Owner() : nullptr; }

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SendToUI(Message message, const MessageParameters& parameters = MessageParameters()) {
    ExtensionsBase::Reaction(StaticType::UI, message, parameters);
}

} // namespace

// ---- set-up and drawing ----

void ItemUnitTessarks::Initialize(const MessageParameters& parameters) {
    dataSlot.Reset(ExtensionMethods::Get<Qorv::DataSlot*>(parameters, 0));
    if (!dataSlot) Engine::Log::Error("[ItemUnitTessarks] " + Name() + ": no DataSlot to show", this);
    BindButtons();
    Owner()->SetName("ItemUnitTessarks");
    // Played once per tile and kept inactive; OnSetDraggable switches it on and off. The test
    // keeps a second Initialize from taking another effect out of the pool.
    if (!highlighter) {
        if (Engine::SceneObject* effect = BoardEffects::Play(effectMergeHighlighter, Owner()->Position())) {
            effect->SetParent(Owner());
            effect->SetLocalPosition(glm::vec3(0.0f, 0.0f, -1.0f));
            effect->SetActive(false);
            highlighter.Reset(effect);
        }
    }
    UpdateInfo();
    // Connected once, and the controller is remembered so that OnDestroyed can end a drag on the
    // same one.
    if (!draggableConnection.Connected()) {
        if (UI::IDragAndDropController* found = Controller()) {
            controller.Reset(found);
            Engine::Ref<ItemUnitTessarks> self(this);
            draggableConnection = found->OnSetDraggable().Connect([self](UI::IDraggableObject* dragged) {
                if (ItemUnitTessarks* tile = self.Get()) tile->OnSetDraggable(dragged);
            });
        }
    }
}

void ItemUnitTessarks::UpdateInfo() {
    Qorv::DataSlot* slot = dataSlot.Get();
    if (!slot) return;
    // The tile keeps its own copy of the id. OwnSlot compares it with the slot to tell whether the
    // tile still shows what the slot holds.
    unitId = slot->UnitId();
    ReferenceUnit* ship = Ship();
    // A ship without a designer record counts as level 0.
    const int64_t shipLevel = ship ? ship->Level() : 0;
    // The label is written only when the level differs from the one last drawn.
    if (shipLevel != currentLevel) {
        currentLevel = shipLevel;
        if (Engine::UI::Text* label = level.Get()) label->SetText(std::to_string(shipLevel));
    }

    const UnitState state = slot->State();
    const bool hidden = state == UnitState::Hidden;
    if (Engine::UI::Image* box = caseImage.Get()) {
        SetShown(box->Owner(), hidden);
        // Any box type other than Gold and Shop gets the usual look.
        const Engine::UI::Sprite& look = slot->BoxType() == UnitBoxType::Gold   ? caseGold
                                         : slot->BoxType() == UnitBoxType::Shop ? caseShop
                                                                                 : caseUsual;
        // A look the template leaves unset keeps the template's picture.
        if (!look.Empty()) box->SetSprite(look);
    }
    SetShown(ObjectOf(icon0.Get()), !hidden);
    SetShown(ObjectOf(icon1.Get()), !hidden);
    // Both icons get the same picture: at rest they look like one ship, and ShowMerge moves them
    // apart as two.
    if (ship && (icon0 || icon1)) {
        IResourcesLoader* loader = ResourcesLoader();
        if (auto* picture = loader ? loader->Load<SpriteAsset>(ship->IconSlot()) : nullptr) {
            if (Engine::UI::Image* image = icon0.Get()) image->SetSprite(picture->Sprite());
            if (Engine::UI::Image* image = icon1.Get()) image->SetSprite(picture->Sprite());
        }
    }

    SetAlpha(RestAlpha());
    SetShown(ObjectOf(returnButton.Get()), state == UnitState::Busy);
    // Without a separate badge object the level text itself is shown and hidden.
    Engine::SceneObject* badge = levelBadge ? levelBadge.Get() : ObjectOf(level.Get());
    SetShown(badge, state == UnitState::Normal);

    // Every drawing of a hidden slot begins the fall anew, so StartFall first clears what an
    // earlier one left behind.
    if (hidden) StartFall();
}

ReferenceUnit* ItemUnitTessarks::Ship() const {
    if (unitId.empty()) return nullptr;
    // The slot's own record is used only while the slot still holds this tile's kind. During a
    // merge it already holds the next one, and the lookup by id below still finds the ship that is
    // drawn.
    if (Qorv::DataSlot* slot = dataSlot.Get(); slot && slot->UnitId() == unitId)
        if (Qorv::DataUnit* record = slot->DataUnit())
            if (ReferenceUnit* ship = record->Reference()) return ship;
    return ExtensionsBase::GetRef<ReferenceUnit>(ReferenceType::Units, unitId);
}

// Gives the slot only while it holds the kind this tile was drawn for. In a merge of two
// "units.ship003" the slot already says "units.ship004" while unitId is unchanged, so the result
// is nullptr and the old tile cannot act on the new ship.
Qorv::DataSlot* ItemUnitTessarks::OwnSlot() const {
    Qorv::DataSlot* slot = dataSlot.Get();
    return slot && !unitId.empty() && slot->UnitId() == unitId ? slot : nullptr;
}

// The common test for sailing, dragging and dropping: the tile is up to date, shows no merge, is
// not being destroyed, and its ship is neither boxed nor at sea.
Qorv::DataSlot* ItemUnitTessarks::StandingSlot() const {
    Qorv::DataSlot* slot = OwnSlot();
    if (!slot || merging || Owner()->IsDestroying()) return nullptr;
    return slot->State() == UnitState::Normal ? slot : nullptr;
}

bool ItemUnitTessarks::TutorialCompleted() {
    // Without a tutorial record there is no tutorial to wait for.
    Qorv::DataTutorial* tutorial = DataTutorial();
    return !tutorial || tutorial->IsCompleted();
}

UI::IDragAndDropController* ItemUnitTessarks::Controller() const {
    // The remembered controller comes first; the registry is asked when Initialize found none or
    // it has gone.
    if (UI::IDragAndDropController* cached = controller.Get()) return cached;
    return ExtensionsBase::Exists(StaticType::DragAndDropController)
               ? ExtensionsBase::Instance<UI::IDragAndDropController>(StaticType::DragAndDropController)
               : nullptr;
}

void ItemUnitTessarks::SetAlpha(float alpha) {
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

// The alpha to go back to after a drag, taken from the slot's present state and not from the value
// before the drag.
float ItemUnitTessarks::RestAlpha() const {
    const Qorv::DataSlot* slot = dataSlot.Get();
    return slot && slot->State() == UnitState::Busy ? BusyAlpha : 1.0f;
}

// Searches upwards because the tile can hang under the cell's unitRoot instead of directly under
// the cell.
ItemSlotTessarks* ItemUnitTessarks::Cell() const {
    Engine::SceneObject* parent = Owner()->Parent();
    return parent ? parent->GetComponentInParent<ItemSlotTessarks>() : nullptr;
}

// ---- boxes ----

void ItemUnitTessarks::StartFall() {
    // A wait left from an earlier landing could open the box in mid-air, so it is stopped and
    // landed is cleared before the box moves.
    StopRoutine(timer);
    autoOpenPending = false;
    landed = false;
    Engine::SceneObject* box = ObjectOf(caseImage.Get());
    const glm::vec3 resting(0.0f);
    if (!box || !ExtensionsBase::Exists(StaticType::TweenAnimation)) {
        // Nothing to animate it with: the box is in its place at once.
        if (box) box->SetLocalPosition(resting);
        StartToNormal();
        return;
    }
    // Two tweens would otherwise pull at the same box when a fall is started again.
    UI::TweenExtensions::StopAllTweens(box);
    // Laid out first: the first layout of a new tile would otherwise put the box back in its place
    // for a frame, over the start of the fall.
    if (Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(box)) rect->GetRect();
    // One screen height straight above its resting place, in the box's own frame.
    glm::vec3 start = resting + glm::vec3(0.0f, static_cast<float>(Engine::UI::Screen::Height()), 0.0f);
    if (Engine::SceneObject* parent = box->Parent()) {
        const glm::mat4 toWorld = parent->LocalToWorld();
        // Turns the screen height into the parent's units. With a height of 1920 and a parent
        // scaled by 2, the box starts 960 above its place. The w of 0 leaves the parent's position
        // out of it. A parent scaled to 0 has no inverse, so the plain height stays.
        if (glm::determinant(toWorld) != 0.0f)
            start = resting + glm::vec3(glm::inverse(toWorld) * glm::vec4(0.0f, static_cast<float>(Engine::UI::Screen::Height()), 0.0f, 0.0f));
    }
    box->SetLocalPosition(start);
    Engine::Ref<ItemUnitTessarks> self(this);
    UI::TweenExtensions::TweenPosition(
        box,
        [self] {
            if (ItemUnitTessarks* tile = self.Get()) tile->StartToNormal();
        },
        start, resting, FallSeconds, UI::TweenMode::OneWay, 1, 0.0f);
}

// Reached at the end of the fall, or directly when there is nothing to animate.
void ItemUnitTessarks::StartToNormal() {
    StopRoutine(timer);
    autoOpenPending = false;
    const Engine::Ref<ItemUnitTessarks> self(this);
    OnLanding();
    // Until the tutorial is completed no wait is started, and a landed box opens by a click.
    if (self && TutorialCompleted()) StartAutoOpen();
}

void ItemUnitTessarks::OnLanding() {
    // Set before the message goes out: a listener that opens the box in answer to LandingBox would
    // otherwise be turned away by SetNormal.
    landed = true;
    const Engine::Ref<ItemUnitTessarks> self(this);
    SendToUI(Message::LandingBox);
    if (!self) return;
    UI::PlaySound(soundLandingCase);
    BoardEffects::Play(effectLandingCase, Owner()->Position());
}

void ItemUnitTessarks::StartAutoOpen() {
    if (!IsActiveAndEnabled() || Owner()->IsDestroying()) {
        // Routines run only on an active tile: the wait starts when it is shown again.
        autoOpenPending = true;
        return;
    }
    timer = StartRoutine(AutoOpen(Engine::Ref<ItemUnitTessarks>(this)));
}

Engine::Routine ItemUnitTessarks::AutoOpen(Engine::Ref<ItemUnitTessarks> self) {
    co_await Engine::WaitSeconds(AutoOpenSeconds);
    // SetNormal checks the state again, so a box opened or replaced during the wait is left alone.
    if (ItemUnitTessarks* tile = self.Get()) tile->SetNormal();
}

void ItemUnitTessarks::OnEnabled() {
    // Deactivation stopped the wait of a landed box.
    if (!landed || timer.IsRunning()) return;
    const Qorv::DataSlot* slot = OwnSlot();
    if (!slot || slot->State() != UnitState::Hidden) return;
    // Restarts a wait that was put off while the tile was inactive, and starts one for a box that
    // landed during a tutorial completed since then. The wait begins again at its full length.
    if (autoOpenPending || TutorialCompleted()) StartAutoOpen();
}

void ItemUnitTessarks::SetNormal() {
    Qorv::DataSlot* slot = OwnSlot();
    // Both the timer and a click come here, so whichever is second finds the slot no longer hidden
    // and does nothing. A click during the fall is ignored too.
    if (!landed || !slot || slot->State() != UnitState::Hidden) return;
    StopRoutine(timer);
    autoOpenPending = false;
    const Engine::Ref<ItemUnitTessarks> self(this);
    // The state changes first, so listeners of OpenBox already find the ship standing.
    slot->SetState(UnitState::Normal);
    if (!self) return;
    UI::PlaySound(soundOpenCase);
    BoardEffects::Play(effectOpenCase, Owner()->Position());
    SendToUI(Message::OpenBox);
}

// ---- the track ----

void ItemUnitTessarks::PutIntoWay() {
    // Boxes, merging tiles and ships already sailing are refused with a warning, and the slot
    // stays as it was.
    Qorv::DataSlot* slot = StandingSlot();
    if (!slot) {
        Engine::Log::Warning("[ItemUnitTessarks] " + Name() + ": only a ship standing on the board can sail", this);
        return;
    }
    const Engine::Ref<ItemUnitTessarks> self(this);
    // Set before the message, so the UI already finds the ship sailing when PutUnitToWay arrives.
    slot->SetState(UnitState::Busy);
    if (!self) return;
    UI::PlaySound(soundPutUnitToWay);
    SendToUI(Message::PutUnitToWay);
}

void ItemUnitTessarks::OnReturnClick() {
    Qorv::DataSlot* slot = OwnSlot();
    // A click on a ship that is not sailing ends here, which matters because the main button leads
    // here as well.
    if (!slot || slot->State() != UnitState::Busy) return;
    UI::PlaySound(soundReturnUnit);
    const Engine::Ref<ItemUnitTessarks> self(this);
    slot->SetState(UnitState::Normal);
    if (self) SendToUI(Message::ReturnUnit);
}

// ---- dragging and dropping ----

std::string ItemUnitTessarks::Icon() const {
    ReferenceUnit* ship = Ship();
    return ship ? ship->IconSlot() : std::string();
}

void ItemUnitTessarks::OnStartDragObject() {
    if (UI::IDragAndDropController* found = Controller()) found->StartDragObject(this);
    SetAlpha(DraggedAlpha);
}

void ItemUnitTessarks::OnDropObject() { SetAlpha(RestAlpha()); }

void ItemUnitTessarks::OnStartDrag() {
    // A box or a sailing ship never becomes the dragged object, so it also keeps its alpha.
    if (StandingSlot()) OnStartDragObject();
}

void ItemUnitTessarks::OnEndDrag() {
    // Ends the drag whatever became of the slot meanwhile, so the drag is never left held.
    SetAlpha(RestAlpha());
    if (UI::IDragAndDropController* found = Controller()) found->EndDragObject(this);
}

void ItemUnitTessarks::OnDrop() {
    // A tile that cannot take part in a swap or merge does not offer itself as a drop target.
    if (!StandingSlot()) return;
    if (UI::IDragAndDropController* found = Controller()) found->DropObject(this);
}

void ItemUnitTessarks::OnBeginDrag(Engine::UI::PointerEventData&) { OnStartDrag(); }
void ItemUnitTessarks::OnEndDrag(Engine::UI::PointerEventData&) { OnEndDrag(); }
void ItemUnitTessarks::OnDrop(Engine::UI::PointerEventData&) { OnDrop(); }
// Opens a landed box; in any other state SetNormal returns without effect.
void ItemUnitTessarks::OnPointerClick(Engine::UI::PointerEventData&) { SetNormal(); }
void ItemUnitTessarks::OnPointerDown(Engine::UI::PointerEventData&) { Engine::Log::Info(Name() + " on mouse click!", this); }
void ItemUnitTessarks::OnPointerUp(Engine::UI::PointerEventData&) { Engine::Log::Info(Name() + " OnPointerUp!", this); }

void ItemUnitTessarks::OnSetDraggable(UI::IDraggableObject* dragged) {
    Engine::SceneObject* light = highlighter.Get();
    if (!light) return;
    // The end of a drag puts every light out, also on a tile that took the drop and shows a merge.
    if (!dragged) {
        light->SetActive(false);
        return;
    }
    auto* other = dynamic_cast<ItemUnitTessarks*>(dragged);
    // The dragged tile does not light itself, and neither does a tile whose ship is not standing.
    if (!other || other == this || !StandingSlot()) return;
    const ReferenceUnit* mine = Ship();
    const ReferenceUnit* theirs = other->Ship();
    // Levels decide, as in OnDropObject: while a level 3 ship is dragged, standing level 3 ships
    // light up and a level 4 ship stays dark.
    light->SetActive(mine && theirs && mine->Level() == theirs->Level());
}

void ItemUnitTessarks::OnDropObject(UI::IDraggableObject* dragged) {
    if (!dragged || dragged->Type() != UI::DraggableObjectType::Unit) return;
    auto* source = dynamic_cast<ItemUnitTessarks*>(dragged);
    if (!source || source == this) return;
    // Both ships stand on the board: a box, a sailing ship or a merge being shown takes no part.
    if (!StandingSlot() || !source->StandingSlot()) return;
    ReferenceUnit* mine = Ship();
    ReferenceUnit* theirs = source->Ship();
    if (!mine || !theirs) {
        Engine::Log::Warning("[ItemUnitTessarks] " + Name() + ": a ship kind without its designer record ('" +
                                 (mine ? source->UnitId() : unitId) + "') neither swaps nor merges",
                             this);
        return;
    }
    // Level 3 dropped on level 5 trades places; level 3 on level 3 goes on to the merge below.
    if (mine->Level() != theirs->Level()) {
        Swap(*source);
        return;
    }
    // A ship with no next unit cannot merge, so two of the highest kind stay where they are.
    if (ReferenceUnit* next = theirs->NextUnit()) Merge(*source, *next);
}

void ItemUnitTessarks::Swap(ItemUnitTessarks& dragged) {
    // Slots and ids are taken before anything changes. The first SetUnit makes the other cell
    // replace the dragged tile, after which neither the tile nor its OwnSlot could be relied on.
    const Engine::Ref<Qorv::DataSlot> from(dragged.OwnSlot());
    const Engine::Ref<Qorv::DataSlot> to(OwnSlot());
    const std::string draggedId = dragged.UnitId();
    const std::string ownId = unitId;
    if (Qorv::DataSlot* slot = from.Get()) slot->SetUnit(ownId, UnitAction::Moved);
    if (Qorv::DataSlot* slot = to.Get()) slot->SetUnit(draggedId, UnitAction::Moved);
}

// ---- merging ----

void ItemUnitTessarks::Merge(ItemUnitTessarks& dragged, ReferenceUnit& next) {
    const Engine::Ref<ItemUnitTessarks> self(this);
    // OwnSlot answers nullptr once a slot holds another ship, so both slots are fetched before the
    // first SetUnit.
    const Engine::Ref<Qorv::DataSlot> target(OwnSlot());
    const Engine::Ref<Qorv::DataSlot> source(dragged.OwnSlot());
    const Engine::Ref<ReferenceUnit> made(&next);
    // Set before the slot changes: the cell keeps this tile until the merge is shown.
    merging = true;
    // The next ship first, then the dragged one goes: no moment without either.
    if (Qorv::DataSlot* slot = target.Get()) slot->SetUnit(next.Id(), UnitAction::Merged);
    // Empties the dragged ship's slot, and its cell then removes the dragged tile; the dragged
    // reference is not used after this.
    if (Qorv::DataSlot* slot = source.Get()) slot->SetUnit(std::string(), UnitAction::Removed);
    // The ships are already merged at this point. If the tile or the next ship's record is gone,
    // the reward and everything after it are skipped.
    if (!self || !made) return;

    IPayer* payer = Payer();
    // Paid on every merge, not just the first of a kind; without a payer the merge still goes on
    // to be shown.
    if (payer) next.RewardOnCreate()->Pay(payer, {});
    else Engine::Log::Error("[ItemUnitTessarks] " + Name() + ": no payer: the reward of '" + next.Id() + "' is not paid", this);

    // Read after the slots have changed, so the count can include the ship just made: 1 means it
    // is the first, and at 2 or more the page, the rate-us check and the event are skipped.
    const auto* record = ExtensionsBase::GetData<Qorv::DataUnit>(ReferenceType::Units, next.Id());
    if (self && made && record && record->OwnNumber() == 1) {
        // The first ship of its kind.
        if (ExtensionsBase::Exists(StaticType::EventsQueue))
            if (auto* queue = ExtensionsBase::Instance<IEventsQueue>(StaticType::EventsQueue))
                queue->AddToQueue(StaticType::UI, Message::RequestPage, true, MessageParameters(Page::NewResearch, &next));
        // A new level 4 ship skips this check; level 5 is the first that runs it. The tile is
        // tested again because queueing the page runs other code.
        if (self && made && next.Level() > 4)
            if (IRateUsCheck* rateUs = rateUsHelper.Get()) rateUs->Init(payer);
        if (self && made)
            if (IAnalitycs* analitycs = Analitycs()) {
                Engine::ValueDict parameters;
                parameters.Set("ship_id", Engine::Value(next.Id()));
                parameters.Set("ship_rank", Engine::Value(static_cast<int64_t>(next.Level())));
                analitycs->SendEvent("ship_unlock", parameters);
            }
    }
    if (self) ShowMerge();
}

void ItemUnitTessarks::ShowMerge() {
    // Changes the drawing order for the length of the merge; EndMerge puts RestSortingOrder back
    // on either path.
    if (Engine::UI::Canvas* own = canvas.Get()) own->SetSortingOrder(MergeSortingOrder);
    Engine::SceneObject* first = ObjectOf(icon0.Get());
    if (!first || Owner()->IsDestroying() || !ExtensionsBase::Exists(StaticType::TweenAnimation)) {
        // Nothing to show it with: the merge is shown at once.
        EndMerge();
        return;
    }
    // The offset for one icon: MergeSpread times its own width, negative for icon0 and positive
    // for icon1, so the two move to opposite sides. Without a rectangle the width is 0 and the
    // icon stays in place.
    const auto apart = [](Engine::UI::Image& picture, float direction) {
        Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(picture.Owner());
        const float width = rect ? rect->GetRect().width : 0.0f;
        return glm::vec3(direction * MergeSpread * width, 0.0f, 0.0f);
    };
    const Engine::Ref<ItemUnitTessarks> self(this);
    const glm::vec3 start0 = first->LocalPosition();
    // Only this tween carries the callback, so the pair of tweens ends the merge once.
    UI::TweenExtensions::TweenPosition(
        first,
        [self] {
            if (ItemUnitTessarks* tile = self.Get()) tile->EndMerge();
        },
        start0, start0 + apart(*icon0.Get(), -1.0f), MergeSeconds, UI::TweenMode::PingPong, 1, 0.0f);
    // The second icon is optional; the merge runs its length on the first alone.
    if (Engine::UI::Image* picture = icon1.Get()) {
        const glm::vec3 start1 = picture->Owner()->LocalPosition();
        UI::TweenExtensions::TweenPosition(picture->Owner(), {}, start1, start1 + apart(*picture, 1.0f), MergeSeconds,
                                           UI::TweenMode::PingPong, 1, 0.0f);
    }
}

void ItemUnitTessarks::EndMerge() {
    // Makes a second call harmless, for example from OnDestroyed after the tween has already
    // finished.
    if (!merging) return;
    // Cleared before the cell is asked to draw, because OnChangeItem returns early while the tile
    // is merging and the merged ship would never appear.
    merging = false;
    if (Engine::UI::Canvas* own = canvas.Get()) own->SetSortingOrder(RestSortingOrder);
    // The cell's redraw below usually finds another id in the slot and destroys this tile, so
    // nothing may follow it.
    const Engine::Ref<ItemUnitTessarks> self(this);
    BoardEffects::Play(effectMerge, Owner()->Position());
    UI::PlaySound(soundMerge);
    SendToUI(Message::MergeUnit, MessageParameters(RectTransform()));
    if (!self) return;
    // The cell now draws the slot as it is: the merged ship, or whatever came of it meanwhile.
    if (ItemSlotTessarks* cell = Cell(); cell && !cell->Owner()->IsDestroying()) cell->OnChangeItem();
}

// ---- buttons, life ----

void ItemUnitTessarks::BindButtons() {
    // Both buttons share one click handler, which brings a sailing ship back.
    const Engine::Ref<ItemUnitTessarks> self(this);
    auto click = [self] {
        if (ItemUnitTessarks* tile = self.Get()) tile->OnReturnClick();
    };
    // Binding again replaces the clicks of an earlier binding.
    returnButtonClicks.Disconnect();
    mainButtonClicks.Disconnect();
    if (Engine::UI::Button* button = returnButton.Get()) returnButtonClicks = button->OnClick().Connect(click);
    if (Engine::UI::Button* button = mainButton.Get()) mainButtonClicks = button->OnClick().Connect(click);
}

void ItemUnitTessarks::ReturnHighlighter() {
    Engine::SceneObject* effect = highlighter.Get();
    // Forgotten before it is handed over, so the second call, from OnDestroyed after DestroySelf,
    // passes null and the effect is not pooled twice.
    highlighter.Reset();
    BoardEffects::ReturnToPool(effectMergeHighlighter, effect);
}

void ItemUnitTessarks::DestroySelf() {
    // Must come before Destroy: the highlighter is a child of this object, and one already being
    // destroyed is not taken back.
    ReturnHighlighter();
    GetWorld()->Destroy(Owner());
}

int ItemUnitTessarks::ID() const {
    Engine::Log::Error("[ItemUnitTessarks] " + Name() + ": ID is not implemented", this);
    return 0;
}

void ItemUnitTessarks::SetID(int) { Engine::Log::Error("[ItemUnitTessarks] " + Name() + ": ID is not implemented", this); }

void ItemUnitTessarks::OnDestroyed() {
    // Stops the tweens on the tile and on the three child objects it animates, so that none goes
    // on moving an object that is going away.
    UI::TweenExtensions::StopAllTweens(Owner());
    UI::TweenExtensions::StopAllTweens(ObjectOf(icon0.Get()));
    UI::TweenExtensions::StopAllTweens(ObjectOf(icon1.Get()));
    UI::TweenExtensions::StopAllTweens(ObjectOf(caseImage.Get()));
    // Uses the remembered controller and not Controller(), so a tile being destroyed does not look
    // the service up again.
    if (UI::IDragAndDropController* found = controller.Get()) {
        // Out of the list first: ending the drag announces it, and a tile going does not answer.
        draggableConnection.Disconnect();
        found->EndDragObject(this);
    }
    // Covers a tile destroyed without DestroySelf; after DestroySelf there is nothing left to
    // return.
    ReturnHighlighter();
    // A merge cut short is still shown as made: it was made in the data at the drop.
    if (merging) EndMerge();
}

} // namespace Qorv
