#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "data/prices/ReferencePriceAds.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/behaviours/DragSnapper.h"
#include "ui/pages/Window.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv {
class DataLong;
class DataUnitZindle;
class DataUnitsZindle;
}
namespace Qorv::UI {
class ItemLevelSkin;
}

namespace Qorv::ZINDLE {

/// What the two skin windows share: one skin item per skin record (ItemLevelSkin, which reads
/// this edition's skins), ordered owned first and then by designer order, the selected skin
/// (every ItemClick [skin] selects it, the rental offers' too) and its information panel.
class SkinWindowBase : public UI::Window {
public:
    Engine::Ref<Plix::UI::DragSnapper> dragger;
    Engine::Ref<Engine::SceneObject> skinInformerPlacer;
    Engine::Ref<Engine::UI::ToggleGroup> skinsToggleGroup;

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Sorts the skins owned first (by Available), then by designer order, and puts each item at
    /// its skin's place among its siblings.
    void UpdateItemsOrders();
    /// The selected skin, followed through its change notice.
    void SetupCurrentPurchase(DataUnitZindle* skin);
    /// Refreshes the information panel with the selected skin.
    virtual void UpdateInfo() = 0;

    /// The skins in their shown order.
    const std::vector<DataUnitZindle*>& Ordered() const { return ordered; }
    DataUnitZindle* Selected() const { return dataToPurchase.Get(); }
    int CurrentItem() const { return currentItem; }
    /// The item of a skin, or nullptr.
    UI::ItemLevelSkin* ItemOf(const DataUnitZindle* skin) const;

protected:
    void DeclareShared(Engine::FieldVisitor& v);
    /// Makes the items under parent once (when the collection exists).
    void MakeItems(Engine::SceneObject* parent, const char* field);
    /// Selects the item at that place of the order.
    void SelectAt(int position);

    Engine::Ref<DataUnitsZindle> dataUnits;
    std::map<std::string, Engine::Ref<UI::ItemLevelSkin>> skins;
    std::vector<DataUnitZindle*> ordered;
    Engine::Ref<DataUnitZindle> dataToPurchase;
    Engine::Connection selectedWatch;
    int currentItem = 0;
};

/// The skin carousel: the items snap under root, the name of the current or selected skin, scroll
/// buttons, the carousel's information panel, and an interstitial at most once per calendar day
/// when it hides (the day of the year of the last one in closeAdDayId).
///
/// Designer fields after Window's: "dragger", "skinInformerPlacer", "root", "skinsToggleGroup",
/// "skinNameText", "scrollLeftButton", "scrollRightButton", "closeAdDayId", "priceShopCloseAds".
class WindowSkins : public SkinWindowBase {
public:
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::UI::Text> skinNameText;
    Engine::Ref<Engine::UI::Button> scrollLeftButton;
    Engine::Ref<Engine::UI::Button> scrollRightButton;
    std::string closeAdDayId;
    ReferencePriceAds priceShopCloseAds;

    void DeclareFields(Engine::FieldVisitor& v) {
        DeclareShared(v);
        QORV_FIELD(v, root);
        QORV_FIELD(v, skinNameText);
        QORV_FIELD(v, scrollLeftButton);
        QORV_FIELD(v, scrollRightButton);
        QORV_FIELD(v, closeAdDayId);
        QORV_FIELD(v, priceShopCloseAds);
    }

    std::string Description() const override { return "[WindowSkins] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    void AfterHide(const MessageParameters& parameters) override;
    void UpdateInfo() override;
    void OnScrollLeft();
    void OnScrollRight();
    /// The interstitial of the first hide of a day.
    void DailyAd();

protected:
    void OnCreated() override;
};

/// The skin list: the items under skinsPlacer and the list's information panel.
/// Designer fields after Window's: "dragger", "skinsPlacer", "skinInformerPlacer",
/// "skinsToggleGroup".
class WindowLevelSkins : public SkinWindowBase {
public:
    Engine::Ref<Engine::SceneObject> skinsPlacer;

    void DeclareFields(Engine::FieldVisitor& v) {
        DeclareShared(v);
        QORV_FIELD(v, skinsPlacer);
    }

    std::string Description() const override { return "[WindowLevelSkins] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    void UpdateInfo() override;
    /// The step operations bound in the designer.
    void OnScrollLeft() { SelectAt(currentItem - 1); }
    void OnScrollRight() { SelectAt(currentItem + 1); }
};

} // namespace Qorv::ZINDLE
