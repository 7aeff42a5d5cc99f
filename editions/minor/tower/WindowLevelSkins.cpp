/*
 * Shows a list of skins and an information panel for the one in dataToPurchase, on top of the
 * selection kept by SkinWindowBase. AfterShow builds the items, and UpdateInfo fills the panel.
 */
#include "editions/minor/tower/WindowLevelSkins.h"

#include "core/program/CurrentTime.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/ItemLevelSkinInfo.h"
#include "editions/minor/tower/TowerParts.h"
#include "flow/parts/FlowWindowParts.h"
#include "ui/items/ItemsFactory.h"

#include <algorithm>

namespace Qorv::ZINDLE {

void WindowLevelSkins::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // Later shows keep the items they find and only order them again.
    if (skins.empty()) MakeItems(skinsPlacer.Get(), "skinsPlacer");
    UpdateItemsOrders();
}

void WindowLevelSkins::UpdateInfo() {
    DataUnitZindle* skin = dataToPurchase.Get();
    if (!skin) return;
    Engine::SceneObject* placer = skinInformerPlacer.Get();
    // An informer already under the placer is reused, even an inactive one, so repeated selections
    // do not pile up panels.
    UI::ItemLevelSkinInfo* informer = placer ? placer->GetComponentInChildren<UI::ItemLevelSkinInfo>(true) : nullptr;
    if (!informer && placer)
        informer = ExtensionMethods::Create<UI::ItemLevelSkinInfo>(UIItemType::ItemLevelSkinInfo, placer, {skin});
    if (informer) informer->UpdateItem(skin);
}

} // namespace Qorv::ZINDLE
