#pragma once

#include "core/registry/IStatic.h"
#include "core/types/Page.h"

namespace Qorv {

/// The game-state service (StaticType::GameStateHandler): the page shown, the page before it and
/// the login flag. The router reads LastPage to go back after OptionOk, OptionCancel and
/// ApplyWindowCancel; the battle screens read CurrentPage and LastPage.
///
/// Only LastPage must be given; the rest default to nothing, so stand-ins need not.
class IGameStateHandler : public virtual IStatic {
public:
    ~IGameStateHandler() override = default;
    /// Whether the player has logged in (kept for others; the service does not read it).
    virtual bool IsLogin() const { return false; }
    virtual void SetIsLogin(bool) {}
    /// The page set last.
    virtual Page CurrentPage() const { return Page::None; }
    virtual void SetCurrentPage(Page) {}
    /// The page that was current before the last SetPage the service received.
    virtual Page LastPage() const = 0;
    virtual void SetLastPage(Page) {}
};

} // namespace Qorv
