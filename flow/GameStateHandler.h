#pragma once

#include "core/contracts/IGameStateHandler.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "ui/pages/PageRelationship.h"

#include <string>
#include <vector>

namespace Qorv {

/// The game-state service (StaticType::GameStateHandler): the page shown, the page before it and
/// whether a battle runs, and the buttons that navigate.
///
/// It hears the UI service and the input service (Message::Button):
/// - Cancel pressed (the back key): CancelPage [current page], then the back walk of
///   pageRelations (none in a battle while a result or death table is up); on a page of exitQuestionPages (outside battles), when no row leads anywhere,
///   it asks the exit question (MainMenuToExit, answered by the main menu window).
/// - LightItems pressed: ShowDropedItem. Tab pressed on the battle page: Result [true, TabPressed];
///   Tab released anywhere: Result [false, TabPressed], then LockCursor [true], except while a
///   result or death table is up (Result [true, CalculatedResult or PlayerDead] heard through the
///   UI service, until a Result [false] of another context or the base page): the release leaves
///   that table open and its pointer free.
/// - Respawn [true]: LockCursor [true] and Annoncement [the translation of "iSpawn"].
/// - Exit: Disconnect, then the program quits (Application::Quit).
/// - SetPage [page]: the current page becomes the last one and the page the current one; Login,
///   ExitMenu and ApplyExit free the cursor (LockCursor [false]), Base ends the battle, Battle
///   starts it and locks the cursor.
/// - ApplyWindowApply [true, page] (the exit confirmation's answer): Base leaves the match
///   (Disconnect), None sends Exit [true], which comes back through the UI service and quits.
/// Everything it sends goes to its subscribers, the UI service first.
///
/// Without an input service (the shipped game has none) it reads the platform's back key itself:
/// the named button "Cancel", which the Escape key presses, counts as Cancel pressed down.
///
/// Back walk, for the current page P: the first row that matches leads back. A row for P matches
/// in a battle when it is a battle row, outside one when it is not and its previousPage is the
/// page the player came from; a row for P also matches when the last page is P itself (P was
/// set again, or an earlier press found nothing). A matching row to None blocks the back key; one
/// to another page sends SetPage [that page]. When nothing is sent outside a battle, the last
/// page becomes the current one, so the next press takes any row of P.
///
/// Designer fields: "pageRelations" (PageRelationship rows), "exitQuestionPages" (none: no exit
/// question; the shipped game asks on its board pages, Base and Main).
class GameStateHandler : public StaticBehaviour, public IGameStateHandler {
public:
    std::vector<UI::PageRelationship> pageRelations;
    std::vector<Page> exitQuestionPages;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, pageRelations);
        QORV_FIELD(v, exitQuestionPages);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::GameStateHandler; }
    /// "[GameStateHandler]", whatever the object is called; writing it does nothing.
    std::string Description() const override { return "[GameStateHandler]"; }
    void SetDescription(const std::string&) override {}
    /// See the class.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    // IGameStateHandler
    bool IsLogin() const override { return isLogin; }
    void SetIsLogin(bool value) override { isLogin = value; }
    Page CurrentPage() const override { return currentPage; }
    void SetCurrentPage(Page value) override { currentPage = value; }
    Page LastPage() const override { return lastPage; }
    void SetLastPage(Page value) override { lastPage = value; }

    /// True between the battle page and the base page.
    bool IsBattle() const { return isBattle; }
    /// True once the service started.
    bool IsInited() const { return isInited; }
    /// Runs the back walk for a page (see the class); true when it sent a page.
    bool Back(Page page);

protected:
    /// Joins the UI and input services, once.
    void OnStarted() override;
    /// Reads the back key while there is no input service.
    void OnFrame() override;
    /// Leaves the input service; the base leaves the UI service and unregisters.
    void OnDestroyed() override;

private:
    void OnButton(const MessageParameters& parameters);
    void OnSetPage(Page page);
    void OnResult(const MessageParameters& parameters);

    Page currentPage = Page::None;
    Page lastPage = Page::None;
    bool isLogin = false;
    bool isInited = false;
    bool isBattle = false;
    // A result or death table is up (the live table does not count).
    bool tableHeld = false;
};

} // namespace Qorv
