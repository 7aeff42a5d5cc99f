#pragma once

namespace Qorv {

/// The cursor service (StaticType::CursorController).
class ICursorController {
public:
    virtual ~ICursorController() = default;
    /// Shows and frees the pointer (true) or hides and locks it (false); nothing on phones.
    virtual void EnableCursor(bool enable) = 0;
};

} // namespace Qorv
