#pragma once

namespace Qorv::ZIVIDA {

class IInteractableElem;

/// A container of interactable items, told when one leaves.
class IUIContainer {
public:
    virtual ~IUIContainer() = default;
    virtual void RemoveItem(IInteractableElem* obj) = 0;
};

} // namespace Qorv::ZIVIDA
