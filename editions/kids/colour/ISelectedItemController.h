/*
 * Keeps colours and picture parts apart: a colour passes itself to Select, a part passes itself to
 * UseSelected, and listeners of OnSetSelected hear each selection as it is set.
 */
#pragma once

#include "editions/kids/colour/ISelectableObject.h"
#include "editions/kids/colour/IClickableObject.h"
#include "engine/Callbacks.h"

namespace Qorv::ZIVIDA {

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
