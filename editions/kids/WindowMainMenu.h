#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/pages/Window.h"

#include <vector>

namespace Qorv::ZIVIDA {

class DataLocation;
class DataLocations;

/// The map of the kids' edition, shown on Page::Base: each time it shows it asks the game manager
/// for the location icons (InitSlots [root, toggle group, ReferenceType::Locations] through the UI
/// service), which are built once and afterwards only have their names bent again.
///
/// Designer fields after Window's: "root" (the carousel's content), "locationToggleGroup".
class WindowMainMenu : public UI::Window {
public:
    Engine::Ref<Engine::UI::RectTransform> root;
    Engine::Ref<Engine::UI::ToggleGroup> locationToggleGroup;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, root);
        QORV_FIELD(v, locationToggleGroup);
    }

    void Initialize() override;
    void AfterShow(const MessageParameters& parameters) override;

private:
    Engine::Ref<DataLocations> dataLocations;
    std::vector<Engine::Ref<DataLocation>> list;
};

} // namespace Qorv::ZIVIDA
