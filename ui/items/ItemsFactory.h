#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "ui/items/IItemsFactory.h"
#include "ui/items/IUIItem.h"
#include "ui/controls/OptionElement.h"

#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Qorv::UI {

/// The one items factory: makes UI items from the templates of their kinds. The template of kind K
/// is "<pathToItems>/ItemType/<name of K>" ("UI/Items/ItemType/ItemHeader"); that of an option
/// control is "UI/Items/OptionElement/<name>". Templates are read through the resources loader
/// (cached there), or straight from the assets when no loader is registered.
///
/// A factory survives scene loads; the last one created is the instance until it is destroyed.
///
/// Designer field: "pathToItems" ("UI/Items").
class ItemsFactory : public Engine::Behaviour, public IItemsFactory {
public:
    std::string pathToItems = "UI/Items";

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, pathToItems); }

    /// The factory; when there is none, an object "ItemsFactory" with a factory on it is made in the
    /// current world (nullptr, logged, without a world).
    static ItemsFactory* Instance();

    using IItemsFactory::Create;
    IUIItem* Create(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters) override;
    IUIItem* Create(OptionElement element, Engine::SceneObject* parent, const MessageParameters& parameters) override;
    /// Loads the template at path, makes a copy under parent (keeping the template's local layout),
    /// finds the IUIItem on the copy's root object, calls its Initialize(parameters) and gives it.
    /// A missing template is logged and gives nullptr; a copy without an IUIItem is logged and
    /// destroyed, and gives nullptr.
    IUIItem* Create(std::string_view path, Engine::SceneObject* parent, const MessageParameters& parameters);

protected:
    /// Marks its object to survive scene loads and becomes the instance.
    void OnCreated() override;
    /// Stops being the instance (when it is).
    void OnDestroyed() override;
    void Refuse(IUIItem& item, const std::type_info& wanted) override;
};

} // namespace Qorv::UI

namespace Qorv::ExtensionMethods {

/// The item of kind type made under parent by the items factory, handed parameters; nullptr
/// when it could not be made (logged by the factory).
UI::IUIItem* Create(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters);

/// As Create, with the item as a T (an item of another class is logged, destroyed and gives nullptr).
template <class T>
T* Create(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters) {
    UI::ItemsFactory* factory = UI::ItemsFactory::Instance();
    return factory ? factory->Create<T>(type, parent, parameters) : nullptr;
}

} // namespace Qorv::ExtensionMethods
