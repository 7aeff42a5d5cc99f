#pragma once

namespace Qorv {

/// An object's highlight.
class IHighlightableObject {
public:
    virtual ~IHighlightableObject() = default;

    virtual void SetHighlighted(bool value) = 0;
};

} // namespace Qorv
