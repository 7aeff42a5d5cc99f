/*
 * Runs a shop window with two tabs, ships in one list and upgrade grades in the other. AfterShow
 * takes the player's collections before it builds the lists and opens a tab, because the builders
 * do nothing without them. Rows are made once and kept across hides, each paired with the record
 * it shows. Only the open tab listens to its collection, and a hide drops both connections. Rows
 * call back into the window through the delegates they are given.
 */
#include "editions/idle_merge/shop/WindowShopTessark.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "data/player/DataCollection.h"
#include "data/player/DataResource.h"
#include "data/player/DataTutorial.h"
#include "data/reference/DesignerPointer.h"
#include "data/reference/ReferenceResources.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "editions/idle_merge/shop/ItemShopOthersTessarks.h"
#include "editions/idle_merge/shop/ItemShopUnitTessarks.h"
#include "editions/idle_merge/shop/OpenExchangeWindowFromShop.h"
#include "editions/idle_merge/shop/ShowNoSlotCaptionDelegate.h"
#include "editions/idle_merge/shop/ShopGrade.h"
#include "editions/idle_merge/shop/ShopParts.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/items/PanelPlayer.h"

#include <cmath>

namespace Qorv {

namespace {

// The upgrade lines the ship shop's upgrades tab lists.
constexpr int64_t ShopPlace = 1;

} // namespace

void WindowShopTessark::DeclareFields(Engine::FieldVisitor& v) {
    Window::DeclareFields(v);
    QORV_FIELD(v, optimisation);
    QORV_FIELD(v, scrollSeparator);
    QORV_FIELD(v, unitsScroller);
    QORV_FIELD(v, unitsSizeFitter);
    QORV_FIELD(v, unitsGroup);
    QORV_FIELD(v, bonusesScroller);
    QORV_FIELD(v, bonusesSizeFitter);
    QORV_FIELD(v, bonusesGroup);
    QORV_FIELD(v, btnTabUnits);
    QORV_FIELD(v, imgTabUnits);
    QORV_FIELD(v, imgTabUnitsDisabled);
    QORV_FIELD(v, unitElementsPlacer);
    QORV_FIELD(v, unitPlacer);
    QORV_FIELD(v, btnTabOthers);
    QORV_FIELD(v, imgTabOthers);
    QORV_FIELD(v, imgTabOthersDisabled);
    QORV_FIELD(v, othersElementsPlacer);
    QORV_FIELD(v, othersPlacer);
    QORV_FIELD(v, noSlotsCaptionPlacer);
    QORV_FIELD(v, timeToShowNoSlotCaption);
    DeclarePointerField(v, "priceShopCloseAds", priceShopCloseAds);
    QORV_FIELD(v, dataResourceCloseCounterId);
}

std::string WindowShopTessark::Description() const { return "[WindowShopTessark] " + Name(); }

void WindowShopTessark::OnCreated() {
    Window::OnCreated();
    // The handlers hold a Ref and not the bare this, so a press that arrives after the window is
    // gone finds nullptr and does nothing.
    const Engine::Ref<WindowShopTessark> self(this);
    Popups::OnPressed(btnTabUnits.Get(), [self] {
        if (WindowShopTessark* window = self.Get()) window->OpenUnitsTab();
    });
    Popups::OnPressed(btnTabOthers.Get(), [self] {
        if (WindowShopTessark* window = self.Get()) window->OpenOthersTab();
    });
}

void WindowShopTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    Qorv::DataTutorial* tutorial = DataTutorial();
    // Both lists stay locked against vertical scrolling until the tutorial is completed; having no
    // tutorial data locks them too.
    const bool scrolls = tutorial && tutorial->IsCompleted();
    if (Engine::UI::ScrollRect* list = unitsScroller.Get()) list->SetVertical(scrolls);
    if (Engine::UI::ScrollRect* list = bonusesScroller.Get()) list->SetVertical(scrolls);
    TakeCollections();
    Shop::ShowShopResources();
    BuildUnitRows();
    BuildBonusRows();
    // Parameter 0 picks the tab: 1 opens the upgrades, any other value the ships.
    if (ExtensionMethods::Get<int>(parameters, 0) == 1) OpenOthersTab();
    else OpenUnitsTab();
}

void WindowShopTessark::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    ForgetUnits();
    ForgetBonuses();
    StopRoutine(captionRoutine);
    captionRoutine = {};
    // A stopped routine no longer reaches its own hiding step, so the caption is hidden here.
    Shop::SetShown(noSlotsCaptionPlacer.Get(), false);
    // The start-up hide is no close of the shop.
    if (FirstHideComplete()) CountClose(Engine::Time::Now());
}

// Counts a close in the player's counter resource and pays the ad price at each multiple of
// CloseAdEvery. If CloseAdEvery were 3, closes 1 and 2 would return false and close 3 true. Closes
// up to and including CloseAdGraceSeconds are not counted at all. True means that a multiple was
// reached, even when no price is set.
bool WindowShopTessark::CountClose(double playSeconds) {
    if (!(playSeconds > CloseAdGraceSeconds)) return false;
    auto* counter = GetData<DataResource>(ReferenceType::Resources, dataResourceCloseCounterId);
    if (!counter) {
        Engine::Log::Warning(Description() + ": there is no resource '" + dataResourceCloseCounterId +
                                 "' to count the shop's closes in",
                             this);
        return false;
    }
    counter->Increment(1.0);
    // The value is a double, so it is rounded to a whole count before the remainder is compared
    // exactly with 0.
    const double closes = std::round(counter->Value());
    if (std::fmod(closes, static_cast<double>(CloseAdEvery)) != 0.0) return false;
    if (ReferencePriceAds* price = priceShopCloseAds.get()) price->Pay(Payer(), {});
    return true;
}

void WindowShopTessark::TakeCollections() {
    // Without a profile the handles stay empty and the next show tries again; handles already
    // filled are kept.
    if (!ExtensionsBase::Exists(Qorv::StaticType::ProfileCommon)) return;
    if (!dataUnits.Get()) dataUnits.Reset(GetDatas<DataUnits>(ReferenceType::Units));
    if (!dataBonuses.Get()) dataBonuses.Reset(GetDatas<DataPermanentBonuses>(ReferenceType::PermatentBonuses));
    if (!dataResources.Get()) dataResources.Reset(GetDatas<DataCollection>(ReferenceType::Resources));
    OrderGrades();
}

void WindowShopTessark::OrderGrades() {
    orderedGrades.clear();
    DataPermanentBonuses* lines = dataBonuses.Get();
    if (!lines) return;
    for (const ShopGrade& entry : OrderShopGrades(*lines, ShopPlace))
        orderedGrades.emplace_back(Engine::Ref<ReferenceBonusGrade>(entry.grade),
                                   Engine::Ref<DataPermanentBonus>(entry.line));
}

// Runs on a show, on opening the tab and on each change of the units. Once a row exists it returns
// at once, as the rows follow their own ship kind.
void WindowShopTessark::BuildUnitRows() {
    DataUnits* units = dataUnits.Get();
    if (!unitsItems.empty() || !units) return;
    const Engine::Ref<WindowShopTessark> self(this);
    const ShowNoSlotCaptionDelegate caption{[self] {
        if (WindowShopTessark* window = self.Get()) window->ShowNoSlotCaption();
    }};
    for (const auto& record : units->Items()) {
        auto* unit = dynamic_cast<DataUnit*>(record.get());
        if (!unit) continue;
        auto* row = dynamic_cast<ItemShopUnitTessarks*>(Shop::CreateItem(
            UIItemType::ItemShopUnit, unitElementsPlacer.Get(), {unit, caption}, *this, Description(),
            "unitElementsPlacer"));
        if (!row) return;
        unitsItems.emplace_back(Engine::Ref<DataUnit>(unit), Engine::Ref<ItemShopUnitTessarks>(row));
    }
}

void WindowShopTessark::BuildBonusRows() {
    // orderedGrades must be filled before the call, which TakeCollections and the change handler
    // see to. It is then ordered once more, so that the rows are made in the current order.
    if (!bonusItems.empty() || orderedGrades.empty()) return;
    OrderGrades();
    const Engine::Ref<WindowShopTessark> self(this);
    const OpenExchangeWindowFromShop exchange{[self] {
        if (WindowShopTessark* window = self.Get()) window->OpenExchangeWindow();
    }};
    for (const auto& [grade, line] : orderedGrades) {
        // OrderShopGrades also lists grade 0, which gets no row here.
        if (!grade.Get() || !line.Get() || grade->Level() <= 0) continue;
        auto* row = dynamic_cast<ItemShopOthersTessarks*>(
            Shop::CreateItem(UIItemType::ItemShopOthers, othersElementsPlacer.Get(), {grade.Get(), line.Get(), exchange},
                             *this, Description(), "othersElementsPlacer"));
        if (!row) return;
        bonusItems.emplace_back(grade, Engine::Ref<ItemShopOthersTessarks>(row));
    }
}

// Moves the existing rows into the current order. For one line at grade 0 with grades 0 to 2, the
// rows stand as 1, 2; once grade 1 is reached the order is 2, 0, 1, so row 2 gets index 0 and row
// 1 index 1. Grade 0 has no row and uses up no index.
void WindowShopTessark::ArrangeBonusRows() {
    OrderGrades();
    int index = 0;
    for (const auto& entry : orderedGrades) {
        for (const auto& [grade, row] : bonusItems) {
            if (grade.Get() != entry.first.Get()) continue;
            if (ItemShopOthersTessarks* live = row.Get()) live->Owner()->SetSiblingIndex(index++);
            break;
        }
    }
}

// Each tab has an open and a disabled picture, and the six calls show one of the two for each tab.
// The other tab's handler is dropped, so its changes are not followed while it is closed.
void WindowShopTessark::OpenUnitsTab() {
    ListenUnits();
    BuildUnitRows();
    Shop::SetShown(imgTabUnits.Get(), true);
    Shop::SetShown(unitPlacer.Get(), true);
    Shop::SetShown(imgTabOthersDisabled.Get(), true);
    Shop::SetShown(imgTabOthers.Get(), false);
    Shop::SetShown(othersPlacer.Get(), false);
    Shop::SetShown(imgTabUnitsDisabled.Get(), false);
    ForgetBonuses();
    othersOpen = false;
}

void WindowShopTessark::OpenOthersTab() {
    ListenBonuses();
    BuildBonusRows();
    Shop::SetShown(imgTabOthers.Get(), true);
    Shop::SetShown(othersPlacer.Get(), true);
    Shop::SetShown(imgTabUnitsDisabled.Get(), true);
    Shop::SetShown(imgTabUnits.Get(), false);
    Shop::SetShown(unitPlacer.Get(), false);
    Shop::SetShown(imgTabOthersDisabled.Get(), false);
    // Goes out on every opening of this tab, also when AfterShow opens it and no button was
    // pressed.
    Event(Qorv::Message::OthersClick, {});
    ForgetUnits();
    othersOpen = true;
}

void WindowShopTessark::ListenUnits() {
    // The tab may be opened again while already open; this check keeps that from adding a second
    // handler.
    if (unitsChanges.Connected()) return;
    DataUnits* units = dataUnits.Get();
    if (!units) return;
    const Engine::Ref<WindowShopTessark> self(this);
    unitsChanges = units->OnChangedCollection.Connect([self] {
        if (WindowShopTessark* window = self.Get()) window->BuildUnitRows();
    });
}

void WindowShopTessark::ListenBonuses() {
    if (bonusesChanges.Connected()) return;
    DataPermanentBonuses* lines = dataBonuses.Get();
    if (!lines) return;
    const Engine::Ref<WindowShopTessark> self(this);
    bonusesChanges = lines->OnChangedCollection.Connect([self] {
        WindowShopTessark* window = self.Get();
        if (!window) return;
        // With no rows yet, OrderGrades has to come first, since BuildBonusRows returns on an
        // empty orderedGrades. Existing rows are only moved.
        if (window->bonusItems.empty()) {
            window->OrderGrades();
            window->BuildBonusRows();
        } else {
            window->ArrangeBonusRows();
        }
    });
}

void WindowShopTessark::ForgetUnits() { unitsChanges.Disconnect(); }

void WindowShopTessark::ForgetBonuses() { bonusesChanges.Disconnect(); }

void WindowShopTessark::ShowNoSlotCaption() {
    if (captionRoutine.IsRunning()) {
        Shop::SetShown(noSlotsCaptionPlacer.Get(), false);
        StopRoutine(captionRoutine);
    }
    captionRoutine = StartRoutine(Caption(Engine::Ref<WindowShopTessark>(this), timeToShowNoSlotCaption));
}

// The parameters are taken by value and so live in the coroutine through the wait. The window is
// asked for again afterwards, as it may be gone by then.
Engine::Routine WindowShopTessark::Caption(Engine::Ref<WindowShopTessark> self, double seconds) {
    if (WindowShopTessark* window = self.Get()) Shop::SetShown(window->noSlotsCaptionPlacer.Get(), true);
    co_await Engine::WaitSeconds{seconds};
    if (WindowShopTessark* window = self.Get()) Shop::SetShown(window->noSlotsCaptionPlacer.Get(), false);
}

void WindowShopTessark::OpenExchangeWindow() { Event(Qorv::Message::SetPage, {Page::CurrencyExchange, Page::Shop}); }

// Asking Enabled first means that repeated passes switch nothing a second time.
void WindowShopTessark::SwitchLayoutOff(Engine::UI::ContentSizeFitter* fitter, Engine::UI::LayoutGroup* group) {
    if (fitter && fitter->Enabled()) fitter->SetEnabled(false);
    if (group && group->Enabled()) group->SetEnabled(false);
}

void WindowShopTessark::UpdateUnitItemsView() {
    // An empty list keeps its layout on, so that the first rows can still be placed by it.
    if (unitsItems.empty()) return;
    SwitchLayoutOff(unitsSizeFitter.Get(), unitsGroup.Get());
    // The layout is off by now whatever the optimisation; only hiding the rows outside
    // scrollSeparator's rectangle belongs to TypeA.
    if (optimisation != OptimazingType::TypeA || !scrollSeparator.Get()) return;
    const Engine::UI::Rect visible = scrollSeparator->ScreenRect();
    for (const auto& [unit, row] : unitsItems)
        if (ItemShopUnitTessarks* live = row.Get()) live->SetVisibleInRect(visible);
}

// Does for the upgrade rows what UpdateUnitItemsView does for the ships, against the same
// scrollSeparator rectangle.
void WindowShopTessark::UpdateBonusItemsViewTypeA() {
    if (bonusItems.empty()) return;
    SwitchLayoutOff(bonusesSizeFitter.Get(), bonusesGroup.Get());
    if (optimisation != OptimazingType::TypeA || !scrollSeparator.Get()) return;
    const Engine::UI::Rect visible = scrollSeparator->ScreenRect();
    for (const auto& [grade, row] : bonusItems)
        if (ItemShopOthersTessarks* live = row.Get()) live->SetVisibleInRect(visible);
}

std::vector<ItemShopUnitTessarks*> WindowShopTessark::UnitRows() const {
    std::vector<ItemShopUnitTessarks*> out;
    for (const auto& [unit, row] : unitsItems)
        if (ItemShopUnitTessarks* live = row.Get()) out.push_back(live);
    return out;
}

std::vector<ItemShopOthersTessarks*> WindowShopTessark::BonusRows() const {
    std::vector<ItemShopOthersTessarks*> out;
    // Reads the placer's children and not bonusItems, because ArrangeBonusRows moves the objects
    // and leaves bonusItems in the order of making.
    if (const Engine::SceneObject* parent = othersElementsPlacer.Get())
        for (Engine::SceneObject* child : parent->Children())
            if (auto* row = child->GetComponent<ItemShopOthersTessarks>()) out.push_back(row);
    return out;
}

} // namespace Qorv
