#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv {
class DataUnitZindle;
class DataUnitsZindle;
}

namespace Qorv::MABBEX {

/// Offers three skins the player does not own, drawn anew at every show, as ItemSkinOffer items
/// under skinsOfferPlacer; without a skin to offer it closes at once. Taking an offer
/// (ItemClick [skin, SkinOffer]) sends RentSkin [skin] for the round and closes.
/// Designer field after Window's: "skinsOfferPlacer".
class WindowRentSkins : public UI::Window {
public:
    /// How many skins are offered at most.
    static constexpr size_t OfferSize = 3;

    Engine::Ref<Engine::SceneObject> skinsOfferPlacer;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, skinsOfferPlacer);
    }

    std::string Description() const override { return "[WindowRentSkins] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void UpdateData();

    /// The skins offered by the last show, in the order drawn.
    std::vector<DataUnitZindle*> Offered() const;
    const std::vector<Engine::Ref<UI::IUIItem>>& Items() const { return skinOfferItems; }

private:
    std::vector<Engine::Ref<DataUnitZindle>> offered;
    std::vector<Engine::Ref<UI::IUIItem>> skinOfferItems;
    Engine::Ref<DataUnitsZindle> allUnits;
};

} // namespace Qorv::MABBEX
