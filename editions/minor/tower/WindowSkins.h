#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "data/prices/ReferencePriceAds.h"
#include "editions/minor/tower/SkinWindowBase.h"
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

} // namespace Qorv::ZINDLE
