#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "editions/minor/tower/DataUnitsZindle.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/behaviours/DragSnapper.h"
#include "ui/pages/Window.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv {
class DataLong;
class DataUnitZindle;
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

} // namespace Qorv::ZINDLE
