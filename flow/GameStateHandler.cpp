#include "flow/GameStateHandler.h"

#include "core/program/Application.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/ButtonMessage.h"
#include "core/types/ResultContext.h"
#include "engine/Log.h"
#include "engine/ui/Input.h"

#include <algorithm>

namespace Qorv {

namespace {

using M = Qorv::Message;

// The named input button the platform's back key (Escape) presses.
constexpr const char* BackButton = "Cancel";

} // namespace

void GameStateHandler::OnStarted() {
    if (isInited) return;
    if (IStatic* ui = ExtensionsBase::Instance(Qorv::StaticType::UI)) AddSubscriber(ui);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    Engine::Log::Debug(Description() + " Inited", this);
    isInited = true;
}

void GameStateHandler::OnFrame() {
    // An input service sends the back key as Button [Cancel, Down] itself.
    if (ExtensionsBase::Exists(Qorv::StaticType::Input)) return;
    if (Engine::UI::Input::GetButtonDown(BackButton))
        Reaction(M::Button, ButtonMessage{ButtonKey::Cancel, ButtonMode::Down}.Parameters());
}

void GameStateHandler::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this);
    StaticBehaviour::OnDestroyed();
}

void GameStateHandler::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    switch (message) {
    case M::Button:
        OnButton(parameters);
        break;
    case M::Respawn:
        if (!Get<bool>(parameters, 0)) break;
        Event(M::LockCursor, {true});
        Event(M::Annoncement, {ExtensionMethods::Translate("iSpawn")});
        break;
    case M::Exit:
        Event(M::Disconnect, {});
        Application::Quit();
        break;
    case M::SetPage:
        OnSetPage(Get<Page>(parameters, 0));
        break;
    case M::Result:
        OnResult(parameters);
        break;
    case M::ApplyWindowApply: {
        // The confirm button's own message carries no answer; only the window's [page, true] counts.
        if (!Get<bool>(parameters, 0)) break;
        const Page after = Get<Page>(parameters, 0);
        if (after == Page::Base) Event(M::Disconnect, {});
        else if (after == Page::None) Event(M::Exit, {true});
        break;
    }
    default:
        break;
    }
}

void GameStateHandler::OnButton(const MessageParameters& parameters) {
    const auto [key, mode] = ButtonMessage::Read(parameters);
    switch (key) {
    case ButtonKey::Cancel: {
        if (mode != ButtonMode::Down) break;
        const Page page = currentPage;
        Event(M::CancelPage, {page});
        // Over a result or death table the table's own buttons lead on: a pause menu opened
        // behind it would lock the pointer the table needs when it closes.
        if (isBattle && tableHeld) break;
        if (Back(page)) break;
        // Nothing leads back from the main page: the player is asked whether to quit.
        if (!isBattle && page != Page::None &&
            std::find(exitQuestionPages.begin(), exitQuestionPages.end(), page) != exitQuestionPages.end())
            Event(M::MainMenuToExit, {});
        break;
    }
    case ButtonKey::LightItems:
        if (mode == ButtonMode::Down) Event(M::ShowDropedItem, {});
        break;
    case ButtonKey::Tab:
        if (mode == ButtonMode::Down && currentPage == Page::Battle) {
            Event(M::Result, {true, ResultContext::TabPressed});
        } else if (mode == ButtonMode::Up) {
            Event(M::Result, {false, ResultContext::TabPressed});
            // The release never closes a result or death table, which keeps the pointer free.
            if (!tableHeld) Event(M::LockCursor, {true});
        }
        break;
    default:
        break;
    }
}

bool GameStateHandler::Back(Page page) {
    for (const UI::PageRelationship& row : pageRelations) {
        bool matches = false;
        if (row.CurrentPage() == page && row.IsBattleRelation() == isBattle)
            matches = isBattle || row.PreviousPage() == lastPage;
        if (!matches) matches = lastPage == page && row.CurrentPage() == page;
        if (!matches) continue;
        if (row.PreviousPage() == Page::None) break;
        Event(M::SetPage, {row.PreviousPage()});
        return true;
    }
    if (!isBattle) lastPage = currentPage;
    return false;
}

void GameStateHandler::OnResult(const MessageParameters& parameters) {
    const ResultContext context = ExtensionMethods::Get<ResultContext>(parameters, 0);
    // The live table comes and goes with the key; only the end and the death tables stay.
    if (context == ResultContext::TabPressed) return;
    if (!ExtensionMethods::Get<bool>(parameters, 0)) tableHeld = false;
    else if (context == ResultContext::CalculatedResult || context == ResultContext::PlayerDead) tableHeld = true;
}

void GameStateHandler::OnSetPage(Page page) {
    lastPage = currentPage;
    currentPage = page;
    switch (page) {
    case Page::Login:
    case Page::ExitMenu:
    case Page::ApplyExit:
        Event(M::LockCursor, {false});
        break;
    case Page::Base:
        isBattle = false;
        tableHeld = false;
        break;
    case Page::Battle:
        Event(M::LockCursor, {true});
        isBattle = true;
        break;
    default:
        break;
    }
}

} // namespace Qorv
