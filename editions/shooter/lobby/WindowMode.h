#pragma once

#include "editions/shooter/ItemRows.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::UI {

/// The mode window: each time it is shown it asks the scene service (StaticType::SceneManager)
/// for the battle maps and makes one map row (UIItemType::ItemMap) per map under mapsRoot,
/// replacing the rows of the last opening.
///
/// Designer fields after Window's: "mapsRoot".
class WindowMode : public Window {
public:
    Engine::Ref<Engine::SceneObject> mapsRoot;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, mapsRoot);
    }

    std::string Description() const override;
    void AfterShow(const MessageParameters& parameters) override;
    /// The rows of the last opening.
    const ItemRows& Items() const { return items; }

private:
    ItemRows items;
};

} // namespace Qorv::UI
