#pragma once

#include "core/bus/MessageParameters.h"
#include "data/prices/ReferencePriceAds.h"
#include "engine/Connection.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/pages/Window.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class ContentSizeFitter;
class LayoutGroup;
class ScrollRect;
}

namespace Qorv {

class DataCollection;
class DataPermanentBonus;
class DataPermanentBonuses;
class DataUnit;
class DataUnits;
class ItemShopOthersTessarks;
class ItemShopUnitTessarks;
class ReferenceBonusGrade;

/// Row culling of the ship shop's lists: only TypeA culls.
QORV_ENUM(ShopOptimazingType, int32_t, None = 0, TypeA = 1, TypeB = 2)

/// The ship shop (page Shop): a ships tab with one row per ship kind and an upgrades tab with one
/// row per grade above 0 of every upgrade line of place 1, the grades to buy next first. The rows
/// are made on the first show and live with the window. A payload int 1 opens the upgrades tab
/// (which sends Message::OthersClick), anything else the ships tab. Each tab listens to its
/// collection while open.
///
/// Hiding the window counts the close in the resource dataResourceCloseCounterId once the first 30
/// seconds of play are over, and every fifth counted close pays priceShopCloseAds (shows its ad
/// when its cooldown has passed and an ad is ready).
///
/// Designer fields after Window's: "optimisation" (None, TypeA, TypeB; only TypeA culls rows
/// outside scrollSeparator), "scrollSeparator", "unitsScroller", "unitsSizeFitter", "unitsGroup",
/// "bonusesScroller", "bonusesSizeFitter", "bonusesGroup", "btnTabUnits", "imgTabUnits",
/// "imgTabUnitsDisabled", "unitElementsPlacer", "unitPlacer", "btnTabOthers", "imgTabOthers",
/// "imgTabOthersDisabled", "othersElementsPlacer", "othersPlacer", "noSlotsCaptionPlacer",
/// "timeToShowNoSlotCaption" (2 s), "priceShopCloseAds", "dataResourceCloseCounterId"
/// ("resources.shopCloseCount").
class WindowShopTessark : public UI::Window {
public:
    using OptimazingType = ShopOptimazingType;

    /// Play seconds during which closes are not counted.
    static constexpr double CloseAdGraceSeconds = 30.0;
    /// Every this many counted closes the ad is tried.
    static constexpr int64_t CloseAdEvery = 5;

    OptimazingType optimisation = OptimazingType::None;
    Engine::Ref<Engine::UI::RectTransform> scrollSeparator;
    Engine::Ref<Engine::UI::ScrollRect> unitsScroller;
    Engine::Ref<Engine::UI::ContentSizeFitter> unitsSizeFitter;
    Engine::Ref<Engine::UI::LayoutGroup> unitsGroup;
    Engine::Ref<Engine::UI::ScrollRect> bonusesScroller;
    Engine::Ref<Engine::UI::ContentSizeFitter> bonusesSizeFitter;
    Engine::Ref<Engine::UI::LayoutGroup> bonusesGroup;
    Engine::Ref<Engine::UI::Button> btnTabUnits;
    Engine::Ref<Engine::SceneObject> imgTabUnits;
    Engine::Ref<Engine::SceneObject> imgTabUnitsDisabled;
    Engine::Ref<Engine::SceneObject> unitElementsPlacer;
    Engine::Ref<Engine::SceneObject> unitPlacer;
    Engine::Ref<Engine::UI::Button> btnTabOthers;
    Engine::Ref<Engine::SceneObject> imgTabOthers;
    Engine::Ref<Engine::SceneObject> imgTabOthersDisabled;
    Engine::Ref<Engine::SceneObject> othersElementsPlacer;
    Engine::Ref<Engine::SceneObject> othersPlacer;
    Engine::Ref<Engine::SceneObject> noSlotsCaptionPlacer;
    int timeToShowNoSlotCaption = 2;
    std::shared_ptr<ReferencePriceAds> priceShopCloseAds = std::make_shared<ReferencePriceAds>();
    std::string dataResourceCloseCounterId = "resources.shopCloseCount";

    void DeclareFields(Engine::FieldVisitor& v);

    std::string Description() const override;
    /// The base after-show, then the collections, the resource bar's shop filter, the rows and
    /// the tab of the payload.
    void AfterShow(const MessageParameters& parameters) override;
    /// The base after-hide, then stops listening, hides the caption and applies the close-ad rule.
    void AfterHide(const MessageParameters& parameters) override;

    /// Counts a close at playSeconds of play (see the class); true when the ad was tried.
    bool CountClose(double playSeconds);
    /// Shows noSlotsCaptionPlacer for timeToShowNoSlotCaption seconds (a running caption restarts).
    void ShowNoSlotCaption();
    /// Opens the currency exchange, returning to the shop: SetPage [CurrencyExchange, Shop].
    void OpenExchangeWindow();
    /// Ships tab culling (bound to the ships list's scrolling).
    void UpdateUnitItemsView();
    /// Upgrades tab culling (bound to the upgrades list's scrolling).
    void UpdateBonusItemsViewTypeA();
    /// Does nothing.
    void UpdateBonusItemsView() {}
    /// Opens a tab.
    void OpenUnitsTab();
    void OpenOthersTab();

    /// True while the caption routine runs.
    bool CaptionShown() const { return captionRoutine.IsRunning(); }
    /// Whether the upgrades tab is the open one.
    bool OthersTabOpen() const { return othersOpen; }
    /// The rows, in list order.
    std::vector<ItemShopUnitTessarks*> UnitRows() const;
    std::vector<ItemShopOthersTessarks*> BonusRows() const;

protected:
    void OnCreated() override;

private:
    static Engine::Routine Caption(Engine::Ref<WindowShopTessark> self, double seconds);
    void TakeCollections();
    void OrderGrades();
    void BuildUnitRows();
    void BuildBonusRows();
    void ArrangeBonusRows();
    void ListenUnits();
    void ListenBonuses();
    void ForgetUnits();
    void ForgetBonuses();
    void SwitchLayoutOff(Engine::UI::ContentSizeFitter* fitter, Engine::UI::LayoutGroup* group);

    Engine::Ref<DataUnits> dataUnits;
    Engine::Ref<DataPermanentBonuses> dataBonuses;
    Engine::Ref<DataCollection> dataResources;
    // The grades of the upgrades tab in their order, with their lines.
    std::vector<std::pair<Engine::Ref<ReferenceBonusGrade>, Engine::Ref<DataPermanentBonus>>> orderedGrades;
    std::vector<std::pair<Engine::Ref<DataUnit>, Engine::Ref<ItemShopUnitTessarks>>> unitsItems;
    std::vector<std::pair<Engine::Ref<ReferenceBonusGrade>, Engine::Ref<ItemShopOthersTessarks>>> bonusItems;
    Engine::RoutineHandle captionRoutine;
    Engine::Connection unitsChanges;
    Engine::Connection bonusesChanges;
    bool othersOpen = false;
};

} // namespace Qorv
