#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <vector>

namespace Qorv::KESTRUM {

class DataWeapons;

/// The weapon choice window: each time it shows, one item (UIItemType::ItemWeaponShop) per rifle
/// of the player, in collection order, under root, all in one toggle group, so the rifle switched
/// on is the one in use. The collection is fetched when the window is created.
///
/// Designer fields after Window's: "root", "toggleGroup".
class WindowWeaponsKestrum : public UI::Window {
public:
    Engine::Ref<Engine::UI::RectTransform> root;
    Engine::Ref<Engine::UI::ToggleGroup> toggleGroup;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, root);
        QORV_FIELD(v, toggleGroup);
    }

    void AfterShow(const MessageParameters& parameters) override;
    /// The items made at the last show (destroyed ones left out).
    std::vector<UI::IUIItem*> Items() const;

protected:
    void OnCreated() override;

private:
    Engine::Ref<DataWeapons> dataWeapons;
    std::vector<Engine::Ref<UI::IUIItem>> items;
};

} // namespace Qorv::KESTRUM
