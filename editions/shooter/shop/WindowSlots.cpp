/*
 * Builds shop rows from a list of entity ids and shows or hides the window, driven by messages
 * alone. Starting sends SetStackElements without parameters; the same message carrying true and
 * the ids rebuilds the rows. Entity data is looked up anew at each rebuild.
 */
#include "editions/shooter/shop/WindowSlots.h"

#include "core/types/ResultContext.h"
#include "action/weapons/contracts/IShopEntity.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "editions/shooter/EntityTitle.h"
#include "editions/shooter/ShooterService.h"
#include "editions/shooter/shop/IItemShop.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

void WindowSlots::OnStarted() {
    Window::OnStarted();
    Event(Qorv::Message::SetStackElements, {});
}

void WindowSlots::OnDestroyed() {
    Engine::Log::Info(Owner()->Name() + " OnDestroy", this);
    Window::OnDestroyed();
}

void WindowSlots::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    if (message == Qorv::Message::Result) {
        // The index counts values of the requested type: in [true, TabPressed] the bool and the
        // ResultContext are both read at 0.
        const bool shown = Get<bool>(parameters, 0);
        if (!shown) Show(false, {});
        else if (Get<ResultContext>(parameters, 0) == ResultContext::TabPressed) Show(true, {});
        return;
    }
    if (message != Qorv::Message::SetStackElements || !Get<bool>(parameters, 0)) return;
    // Old rows go before the ids are read, so an answer with no ids leaves none.
    rows.Clear();
    Engine::SceneObject* parent = contentConteiner.Get() ? contentConteiner.Get() : Owner();
    auto* database = ShooterService<IEntitiesContainer>(Qorv::StaticType::Entities);
    const auto ids = Get<std::vector<int32_t>>(parameters, 0);
    for (size_t i = 0; i < ids.size(); ++i) {
        // An id without an entity still gets a Create call, with an empty icon and type
        // ItemShopBattle, so index i keeps naming position i of the list.
        IShopEntity* entity = database ? database->GetShopEntityByID(ids[i]) : nullptr;
        const int index = static_cast<int>(i);
        IUIItem* row = rows.Create(UIItemType::ItemShopBattle, parent,
                                   MessageParameters(index, ids[i], "ItemShop_" + std::to_string(i),
                                                     entity ? entity->Icon() : std::string(), EntityTitle(entity),
                                                     entity ? entity->ItemType() : UIItemType::ItemShopBattle));
        if (auto* shopRow = dynamic_cast<IItemShop*>(row)) {
            shopRow->SetIsScroolItem(true);
            shopRow->ResetIcons();
        }
    }
}

} // namespace Qorv::UI
