#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "ui/items/IUIItem.h"
#include "ui/controls/OptionElement.h"
#include "ui/items/IFactory.h"

#include <typeinfo>

namespace Engine {
class SceneObject;
}

namespace Qorv::UI {

/// Makes UI items from their templates: a copy under a parent, handed its parameters.
class IItemsFactory : public IFactory {
public:
    /// The item made from the template of an item kind, or nullptr (logged).
    virtual IUIItem* Create(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters) = 0;
    /// The item made from the template of an option control, or nullptr (logged).
    virtual IUIItem* Create(OptionElement element, Engine::SceneObject* parent,
                            const MessageParameters& parameters) = 0;

    /// As the untyped forms, with the item as a T. An item made that is not a T is a mistake of
    /// the template or the caller: it is logged and destroyed, and nullptr is given.
    template <class T>
    T* Create(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters) {
        return Typed<T>(Create(type, parent, parameters));
    }
    template <class T>
    T* Create(OptionElement element, Engine::SceneObject* parent, const MessageParameters& parameters) {
        return Typed<T>(Create(element, parent, parameters));
    }

protected:
    /// Logs that item is not of the wanted type and destroys it.
    virtual void Refuse(IUIItem& item, const std::type_info& wanted) = 0;

private:
    template <class T>
    T* Typed(IUIItem* item) {
        if (!item) return nullptr;
        if (T* typed = dynamic_cast<T*>(item)) return typed;
        Refuse(*item, typeid(T));
        return nullptr;
    }
};

} // namespace Qorv::UI
