/*
 * Shows a leaderboard and plays the player's climb through it. AfterShow takes the top and the
 * places gained, Draw rebuilds the rows and starts PlaceAnimation, and that routine does its work
 * across several frames. Moving a row changes only its sibling position, never its slot in items,
 * so an index into items stands for the starting order. The routine keeps references rather than
 * bare pointers and tests window and row again after each suspension.
 */
#include "flow/leaderboard/WindowPlaceInformer.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IBotNicks.h"
#include "core/contracts/ILocalization.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "data/player/DataMember.h"
#include "data/player/DataTop.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Random.h"
#include "engine/ui/RectTransform.h"
#include "ui/items/ItemTop.h"
#include "ui/items/ItemsFactory.h"

#include <algorithm>
#include <cmath>

namespace Qorv::UI {

namespace {
// Nick of a made-up rival when no list has any.
const std::string DefaultNick = "Player";
} // namespace

std::string WindowPlaceInformer::Description() const { return "[WindowPlaceInformer] " + Name(); }

int64_t WindowPlaceInformer::PaddedRows(int64_t delta) { return std::clamp<int64_t>(delta, 0, MaxPadded); }

size_t WindowPlaceInformer::TargetIndex(int64_t delta, size_t index, size_t count) {
    // Returned early because count - 1 would wrap around for an empty list.
    if (count == 0) return 0;
    const size_t last = count - 1;
    if (delta <= 0) return std::min(index, last);
    const auto gained = static_cast<uint64_t>(delta);
    // Compares the gain with the rows left below instead of adding first, so a huge delta cannot
    // overflow. With 13 rows and index 4, a delta of 3 gives 7, while a delta of 20 exceeds the 8
    // rows left and gives the last index, 12.
    return gained >= last - std::min(index, last) ? last : index + static_cast<size_t>(gained);
}

std::unique_ptr<DataMember> WindowPlaceInformer::MadeUpRival(const DataMember& previous, const std::string& nick) {
    auto rival = std::make_unique<DataMember>();
    // The copy goes through the serialized form; the setters below then replace what must differ
    // from previous.
    const Engine::ValueDict form = previous.Serialize();
    rival->Deserealize(&form);
    rival->SetNick(nick);
    rival->SetScore(std::max(0.0, previous.Score() - Engine::Random::Range(1, 5)));
    rival->SetIsMe(false);
    rival->SetPlace(previous.Place() + 1);
    return rival;
}

std::vector<std::string> WindowPlaceInformer::Nicks() const {
    if (ExtensionsBase::Exists(Qorv::StaticType::AIDispatcher))
        if (auto* dispatcher = ExtensionsBase::Instance<IBotNicks>(Qorv::StaticType::AIDispatcher))
            if (!dispatcher->Nicks().empty()) return dispatcher->Nicks();
    if (!fallbackNicks.empty()) return fallbackNicks;
    return {DefaultNick};
}

void WindowPlaceInformer::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    dataTop.Reset(ExtensionMethods::Get<DataTop*>(parameters, 0));
    delta = ExtensionMethods::Get<int64_t>(parameters, 0);
    DataTop* top = dataTop.Get();
    if (!top) {
        Engine::Log::Error(Description() + ": shown without a leaderboard", this);
        return;
    }
    if (Engine::UI::Text* label = caption.Get()) label->SetText(ExtensionMethods::Translate(top->ReferenceId()));
    Draw();
    top->SaveLastPlace();
}

void WindowPlaceInformer::Draw() {
    // The running climb works on the rows and rivals cleared below, so it has to stop first.
    StopRoutine(climb);
    for (const Engine::Ref<IUIItem>& item : items)
        if (IUIItem* live = item.Get()) live->DestroySelf();
    items.clear();
    // Cleared after the rows are told to destroy themselves, since rows show these members without
    // owning them.
    rivals.clear();
    DataTop* top = dataTop.Get();
    Engine::SceneObject* rows = parent.Get();
    if (!top || !rows) {
        if (!rows) Engine::Log::Error(Description() + ": no parent to put the rows under", this);
        return;
    }
    ItemTop* mine = nullptr;
    for (const auto& data : top->Members().Items()) {
        auto* member = dynamic_cast<DataMember*>(data.get());
        if (!member) continue;
        const int64_t gained = member->IsMe() ? delta : 0;
        IUIItem* row = ExtensionMethods::Create(UIItemType::ItemTop, rows, {member, gained});
        if (!row) continue;
        items.emplace_back(row);
        if (member->IsMe() && !mine) mine = dynamic_cast<ItemTop*>(row);
    }
    // Without the player's row, or without a place gained, there is nothing to climb.
    if (!mine || delta <= 0) return;
    climb = StartRoutine(PlaceAnimation(Engine::Ref<WindowPlaceInformer>(this), Engine::Ref<ItemTop>(mine)));
}

float WindowPlaceInformer::Height(Engine::SceneObject* object) {
    // The centre is taken in screen space, so rows under different parents can be compared; a
    // larger value is higher up. A missing object or rect counts as 0.
    Engine::UI::RectTransform* rect = object ? Engine::UI::RectTransform::Of(object) : nullptr;
    return rect ? rect->ScreenRect().Center().y : 0.0f;
}

Engine::Routine WindowPlaceInformer::PlaceAnimation(Engine::Ref<WindowPlaceInformer> self, Engine::Ref<ItemTop> row) {
    co_await Engine::NextFrame{};
    WindowPlaceInformer* window = self.Get();
    if (!window || !row.Get() || window->items.empty()) co_return;
    Engine::Log::Info(window->Description() + ": Delta: " + std::to_string(window->delta) +
                          "; Count: " + std::to_string(window->items.size()),
                      window);

    // Made-up rivals below the last row.
    auto* last = dynamic_cast<ItemTop*>(window->items.back().Get());
    DataMember* previous = last ? last->DataMember() : nullptr;
    const std::vector<std::string> nicks = window->Nicks();
    // Each rival is copied from the one before it, so places run on: after a last row at place 10
    // come 11, 12 and so on. If the last row has no member, nothing is padded.
    for (int64_t i = 0; previous && i < PaddedRows(window->delta); ++i) {
        const std::string& nick = nicks[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(nicks.size())))];
        window->rivals.push_back(MadeUpRival(*previous, nick));
        // This pointer stays valid as rivals grows, because the vector moves the owning pointers
        // and not the members.
        previous = window->rivals.back().get();
        if (IUIItem* made = ExtensionMethods::Create(UIItemType::ItemTop, window->parent.Get(), {previous, int64_t{0}}))
            window->items.emplace_back(made);
    }

    // The player's row drops by the places gained.
    ItemTop* mine = row.Get();
    Engine::SceneObject* mineObject = mine->Owner();
    // Read before the row drops, since the last step uses it to put the row back where it started.
    const int siblingIndex = mineObject->SiblingIndex();
    size_t index = 0;
    while (index < window->items.size() && window->items[index].Get() != static_cast<IUIItem*>(mine)) ++index;
    // The climb needs a row directly below the player's as its finishing mark, so it ends here
    // without one.
    if (index >= window->items.size() || index + 1 >= window->items.size()) co_return;
    // For example, 10 members and a delta of 3 make 13 rows, and a player at index 4 drops to
    // index 7.
    const size_t target = TargetIndex(window->delta, index, window->items.size());
    // Once the player's row drops, this row moves up into the slot it left, so reaching its height
    // means the climb is complete.
    Engine::Ref<Engine::SceneObject> neighbour(dynamic_cast<Engine::Component*>(window->items[index + 1].Get())->Owner());
    if (auto* at = dynamic_cast<Engine::Component*>(window->items[target].Get()))
        mineObject->SetSiblingIndex(at->Owner()->SiblingIndex());
    co_await Engine::NextFrame{};

    if (!(window = self.Get()) || !(mine = row.Get())) co_return;
    if (Engine::UI::ScrollRect* view = window->scroll.Get()) view->SetNormalizedPosition({0.0f, 0.0f});
    // The heights below are read a frame after the scroll, when the rows stand at their new
    // positions.
    co_await Engine::NextFrame{};

    if (!(window = self.Get()) || !(mine = row.Get())) co_return;
    mineObject = mine->Owner();
    const float mineHeight = Height(mineObject);
    // The rows above the player's row are the ones it passes; the last of them is the next.
    std::vector<Engine::Ref<ItemTop>> passing;
    for (const Engine::Ref<IUIItem>& item : window->items) {
        auto* other = dynamic_cast<ItemTop*>(item.Get());
        if (other && other != mine && Height(other->Owner()) > mineHeight) passing.emplace_back(other);
    }
    // Outside the scrolled list the row stays still while the others move down past it.
    if (Engine::SceneObject* layer = window->itemParent.Get()) {
        mineObject->SetParent(layer);
        if (Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(mineObject))
            rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    DataTop* top = window->dataTop.Get();
    // A starting number, replaced as soon as the loop reads the place of a row above.
    mine->SetPosition((top ? top->Place() : 0) + MaxPadded);

    for (int frame = 0; frame < MaxClimbFrames; ++frame) {
        if (!(window = self.Get()) || !(mine = row.Get()) || !neighbour.Get()) co_return;
        const float own = Height(mine->Owner());
        const float next = Height(neighbour.Get());
        if (own >= next) break;
        // passing runs from top to bottom, so its back is the nearest row above. Rows that have
        // sunk below the player's, or are gone, are dropped, which also leaves a live reference at
        // the back for the read further down.
        while (!passing.empty() && (!passing.back().Get() || Height(passing.back().Get()->Owner()) < own))
            passing.pop_back();
        Engine::UI::ScrollRect* view = window->scroll.Get();
        if (!view) break;
        const float position = view->VerticalNormalizedPosition();
        // The list is at its top: it cannot bring the row any further.
        if (position >= 1.0f) break;
        // Speed follows the remaining distance but has a floor, so the end does not crawl. With
        // the default fields a gap of 400 gives 0.1 per second, while a gap of 100 gives 0.025 and
        // is raised to 0.05.
        const float step = static_cast<float>(Engine::Time::DeltaTime()) *
                           std::max(std::fabs(own - next) * window->lerpSpeed, window->minSpeed);
        view->SetVerticalNormalizedPosition(std::min(1.0f, position + step));
        // The number shown is the stored place plus one, so passing a row at place 6 shows 7.
        if (!passing.empty())
            if (DataMember* passed = passing.back().Get()->DataMember()) mine->SetPosition(passed->Place() + 1);
        co_await Engine::NextFrame{};
    }

    // Reaching the neighbour, running out of scroll and hitting the frame limit all arrive here,
    // so a climb cut short still shows the final place and returns the row to the list.
    if (!(window = self.Get()) || !(mine = row.Get())) co_return;
    if (DataMember* own = mine->DataMember()) mine->SetPosition(own->Place() + 1);
    if (Engine::SceneObject* rows = window->parent.Get()) mine->Owner()->SetParent(rows, siblingIndex);
}

} // namespace Qorv::UI
