#pragma once

#include "editions/kids/drag/ItemTypes.h"
#include "engine/Callbacks.h"

#include <string>

namespace Qorv::ZIVIDA {

/// A colour the child can pick.
class ISelectableObject {
public:
    virtual ~ISelectableObject() = default;
    virtual ItemTypes ObjectType() const = 0;
    virtual void OnSelect() = 0;
    virtual void OnReset() = 0;
    /// Spends a use; true when the colour is used up.
    virtual bool OnUse() = 0;
};

/// A part of a picture that a colour can be used on.
class IClickableObject {
public:
    virtual ~IClickableObject() = default;
    virtual std::string Id() const = 0;
    virtual ItemTypes Type() const = 0;
    virtual void OnClickObject(ISelectableObject* selectableObject) = 0;
};

/// The service that remembers the selected colour (StaticType::SelectedItemController).
class ISelectedItemController {
public:
    virtual ~ISelectedItemController() = default;
    virtual Engine::Callbacks<ISelectableObject*>& OnSetSelected() = 0;
    virtual void Select(ISelectableObject* selectableObject) = 0;
    virtual void Reset(ISelectableObject* selectableObject) = 0;
    virtual void UseSelected(IClickableObject* clickableObject) = 0;
};

} // namespace Qorv::ZIVIDA
