/*
 * Shows the current grade's picture of one upgrade line and turns a press into a request for the
 * shop page. Initialize binds the line and connects Refresh to its change signal, so a later
 * change redraws the icon without help from the window. The UI service joins the subscribers at
 * start and leaves them at destruction.
 */
#include "editions/idle_merge/career/ItemEquipmentTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

std::string ItemEquipmentTessarks::Description() const { return "ItemEquipmentIcon" + std::to_string(id); }

void ItemEquipmentTessarks::OnCreated() {
    UIBase::OnCreated();
    const Engine::Ref<ItemEquipmentTessarks> self(this);
    Popups::OnPressed(button.Get(), [self] {
        if (ItemEquipmentTessarks* item = self.Get()) item->Event(Message::SetPage, {Page::Shop, 1});
    });
}

void ItemEquipmentTessarks::OnStarted() {
    UIBase::OnStarted();
    ISubscriber* ui = ExtensionsBase::Exists(StaticType::UI) ? ExtensionsBase::Instance<ISubscriber>(StaticType::UI)
                                                             : nullptr;
    if (!ui) {
        Engine::Log::Error("Subscriber is null! " + Description(), this);
        return;
    }
    AddSubscriber(ui);
}

void ItemEquipmentTessarks::OnDestroyed() {
    if (ExtensionsBase::Exists(StaticType::UI))
        if (auto* ui = ExtensionsBase::Instance<ISubscriber>(StaticType::UI)) RemoveSubscriber(ui);
    UIBase::OnDestroyed();
}

void ItemEquipmentTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

void ItemEquipmentTessarks::Initialize(const MessageParameters& parameters) {
    // Dropped first, because a call without a line makes no new connection and the old line would
    // go on redrawing this icon.
    lineChanges.Disconnect();
    DataPermanentBonus* line = ExtensionMethods::Get<DataPermanentBonus*>(parameters, 0);
    bonusData.Reset(line);
    // The index counts values of the requested type: for {line, 1} this reads 1, although the line
    // stands before it.
    id = ExtensionMethods::Get<int>(parameters, 0);
    if (line) {
        const Engine::Ref<ItemEquipmentTessarks> self(this);
        lineChanges = line->OnChangedItem.Connect([self] {
            if (ItemEquipmentTessarks* item = self.Get()) item->Refresh();
        });
    }
    Refresh();
}

void ItemEquipmentTessarks::Refresh() {
    DataPermanentBonus* line = bonusData.Get();
    if (Engine::UI::Button* press = button.Get()) press->SetInteractable(line != nullptr);
    if (!line) {
        UI::ShowPicture(*this, icon.Get(), emptySprite);
        return;
    }
    // A line without a current grade leaves the picture as it was; emptySprite is only for a
    // missing line.
    if (ReferenceBonusGrade* grade = line->CurrentGrade()) UI::ShowPicture(*this, icon.Get(), grade->Icon());
}

} // namespace Qorv
