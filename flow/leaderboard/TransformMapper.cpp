/*
 * Drives one leaderboard tab: Init binds the top and the button, Update picks the tab to show, and
 * OnChangeTops rebuilds the rows. A click enters the top and runs Update again. If that leaves no
 * rows, a connection to the top's change signal calls OnChangeTops later, and this call drops the
 * connection whether or not rows appear.
 */
#include "flow/leaderboard/TransformMapper.h"

#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataMember.h"
#include "data/player/DataTop.h"
#include "engine/Log.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv::UI {

void TransformMapper::Init(Engine::Object& window) {
    // Set before anything connects, because the click and change callbacks copy this reference to
    // test whether the window still lives.
    owner.Reset(&window);
    // A failed lookup is tried again at the next Init, while a record that is still alive is kept.
    if (!dataTop.Get()) dataTop.Reset(ExtensionsBase::GetData<DataTop>(ReferenceType::Tops, refId));
    if (!dataTop.Get()) Engine::Log::Error("[TransformMapper] there is no leaderboard '" + refId + "'", &window);
    if (!clicks.Connected())
        if (Engine::UI::Button* enter = button.Get())
            clicks = enter->OnClick().Connect([this, alive = owner] {
                if (alive.Get()) OnClick();
            });
    Update();
}

void TransformMapper::Update() {
    DataTop* top = dataTop.Get();
    const bool entered = top && top->Entered();
    if (Engine::SceneObject* tab = enterTab.Get()) tab->SetActive(!entered);
    if (Engine::SceneObject* tab = topTab.Get()) tab->SetActive(entered);
    OnChangeTops();
    // The last place is saved before the tab starts waiting: saving announces a change of the top,
    // which would end the wait at once, and the rows would never come with the members.
    if (top) top->SaveLastPlace();
    if (items.empty() && top && !changes.Connected())
        changes = top->OnChangedItem.Connect([this, alive = owner] {
            if (alive.Get()) OnChangeTops();
        });
}

void TransformMapper::OnClick() {
    if (DataTop* top = dataTop.Get()) top->Enter();
    Update();
}

void TransformMapper::OnChangeTops() {
    DataTop* top = dataTop.Get();
    if (top && top->Entered()) {
        // A row can be gone before its entry here, so each reference is tested first.
        for (const Engine::Ref<IUIItem>& item : items)
            if (IUIItem* live = item.Get()) live->DestroySelf();
        items.clear();
        Engine::SceneObject* rows = parent.Get();
        if (!rows && !top->Members().Items().empty())
            Engine::Log::Error("[TransformMapper] '" + refId + "': no parent to put the rows under", owner.Get());
        if (rows)
            for (const auto& member : top->Members().Items())
                if (IUIItem* row = ExtensionMethods::Create(UIItemType::ItemTop, rows, {member.get()}))
                    items.emplace_back(row);
    }
    StopWaiting();
    // A top not yet entered makes no rows, so loading is switched on then too.
    if (Engine::SceneObject* wait = loading.Get()) wait->SetActive(items.empty());
}

void TransformMapper::StopWaiting() { changes.Disconnect(); }

void TransformMapper::Release() {
    StopWaiting();
    clicks.Disconnect();
}

} // namespace Qorv::UI
