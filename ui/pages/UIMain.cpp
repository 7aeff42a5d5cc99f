/*
 * Turns navigation messages into pages. A message comes in through Reaction, goes round the
 * subscribers by Event, and is then mapped to a page, which SetPage or RequestPage stores in
 * currentPage and broadcasts. LevelLoaded and RequestPage can also swap the loaded UI part through
 * Instantiate, each in its own mode, with currentPath and instantiator recording what is loaded.
 * OnCreated claims the registry entry before OnStarted loads the first part; OnFrame and
 * OnDestroyed compare that entry with this router before they act.
 */
#include "ui/pages/UIMain.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ICursorController.h"
#include "core/contracts/IGameStateHandler.h"
#include "core/contracts/ISceneManager.h"
#include "core/registry/StaticContainer.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"

#include <cmath>
#include <memory>

namespace Qorv::UI {

float UIMain::K() const {
    const Engine::UI::Canvas* c = canvas.Get();
    return c ? c->ScaleFactor() : 1.0f;
}

void UIMain::SaveInstance() { StaticContainer::Set(Qorv::StaticType::UI, this); }

void UIMain::DeleteInstance() { StaticContainer::Set(Qorv::StaticType::UI, nullptr); }

std::string UIMain::Description() const { return "[UIMain] " + Name(); }

void UIMain::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

std::vector<ISubscriber*> UIMain::Subscribers() const { return subscribers.Items(); }

void UIMain::AddSubscriber(ISubscriber* subscriber) { subscribers.Add(subscriber); }

void UIMain::RemoveSubscriber(ISubscriber* subscriber) { subscribers.Remove(subscriber); }

// Broadcasts without routing: a message sent here does not itself change currentPage or the loaded
// part, so a navigation request has to come in through Reaction.
void UIMain::Event(Qorv::Message message, const MessageParameters& parameters) {
    subscribers.Broadcast(message, parameters, *this);
}

void UIMain::OnCreated() {
    IStatic* registered = StaticContainer::Get(Qorv::StaticType::UI);
    // An entry that reports IsEmpty does not count as a rival and is overwritten by SaveInstance.
    if (registered && registered != this && !registered->IsEmpty()) {
        Engine::Log::Warning(Description() + ": a UI service is registered already (" + registered->Description() +
                                 "); this one destroys its object",
                             this);
        if (Engine::World* world = GetWorld()) world->Destroy(Owner());
        return;
    }
    SaveInstance();
    Owner()->SetSurvivesSceneLoad(true);
    ScaleCanvas();
}

void UIMain::ScaleCanvas() {
    // Noted first: a router without a scaler, or with a bad reference, reports once a size.
    scaledFor = glm::ivec2(Engine::UI::Screen::Width(), Engine::UI::Screen::Height());
    Engine::UI::CanvasScaler* scaler = canvasScaler.Get();
    if (!scaler || scaler->UiScaleMode() != Engine::UI::ScaleMode::ConstantPixelSize) return;
    const float reference = portrait ? referenceResolution.y : referenceResolution.x;
    // The finite test is needed beside the comparison, because NaN <= 0 is false and would slip
    // through to the division.
    if (!std::isfinite(reference) || reference <= 0.0f) {
        Engine::Log::Error(Description() + ": the reference resolution must be above 0; the scale factor is left alone",
                           this);
        return;
    }
    const float screen = static_cast<float>(portrait ? Engine::UI::Screen::Height() : Engine::UI::Screen::Width());
    // With portrait set and a reference of 1920 x 1080, a screen 1620 pixels high gives 1620 /
    // 1080 = 1.5; its width plays no part.
    scaler->SetScaleFactor(screen / reference);
}

void UIMain::OnFrame() {
    // Before the frame's draw, which lays the canvas out for the new size with the new factor.
    if (StaticContainer::Get(Qorv::StaticType::UI) != this) return;
    if (glm::ivec2(Engine::UI::Screen::Width(), Engine::UI::Screen::Height()) != scaledFor) ScaleCanvas();
}

void UIMain::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::SceneManager, this);
    // A loading part takes precedence, and the base or battle part then waits for a later message.
    // With an empty path the scene service decides at once, and base is taken when there is none.
    if (!pathToLoading.empty()) {
        Instantiate(pathToLoading);
        return;
    }
    const ISceneManager* scenes = ExtensionsBase::Exists(Qorv::StaticType::SceneManager)
                                      ? ExtensionsBase::Instance<ISceneManager>(Qorv::StaticType::SceneManager)
                                      : nullptr;
    Instantiate(scenes && scenes->InBattle() ? pathToBattle : pathToBase);
}

void UIMain::OnDestroyed() {
    // A rejected duplicate ends here too; without this test it would clear the entry of the router
    // still in use.
    if (StaticContainer::Get(Qorv::StaticType::UI) == this) DeleteInstance();
}

void UIMain::Instantiate(const std::string& path) {
    // Asking for the loaded folder again keeps its objects and their state instead of rebuilding
    // them.
    if (path == currentPath) return;
    currentPath = path;
    // The old part's objects must go while the reference still leads to their instantiator; after
    // the Reset nothing here could reach them.
    if (Qorv::UI::Instantiator* previous = instantiator.Get()) previous->DestroyAll();
    instantiator.Reset();
    if (path.empty()) return;
    Qorv::UI::Instantiator* made = Qorv::UI::Instantiator::Create(Owner(), path);
    if (!made) return;
    instantiator.Reset(made);
    made->AddSubscriber(this);
}

void UIMain::SetPage(Page page) {
    // Stored before the broadcast, so a subscriber that reads CurrentPage in its Reaction gets the
    // new page.
    currentPage = page;
    Event(Qorv::Message::SetPage, {page});
}

void UIMain::SetPage(Page page, const MessageParameters& received) {
    currentPage = page;
    // The received parameters travel as one nested entry behind the page, which keeps the page
    // first for the windows that test it.
    Event(Qorv::Message::SetPage, {page, received});
}

// The message serves the warning text alone and has no influence on the page returned.
Page UIMain::LastPage(Qorv::Message message) const {
    if (ExtensionsBase::Exists(Qorv::StaticType::GameStateHandler)) {
        if (const auto* state = ExtensionsBase::Instance<IGameStateHandler>(Qorv::StaticType::GameStateHandler))
            return state->LastPage();
    }
    Engine::Log::Warning(Description() + ": " + ToString(message) +
                             " without a game-state service; the last page is taken as Main",
                         this);
    return Page::Main;
}

void UIMain::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // A subscriber may destroy the router while the message goes round.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Event(message, parameters);
    // The local shared pointer keeps the cell readable after the router is gone; a null inside
    // means that no member may be touched any more.
    if (!*life) return;

    using M = Qorv::Message;
    switch (message) {
    case M::SignIn:
    case M::ToHangar:
        SetPage(Page::Base);
        break;
    case M::ToBattle:
        SetPage(Page::Loading);
        break;
    case M::LevelLoaded: {
        // In the other mode LevelLoaded is just passed on: it neither swaps the part nor sets a
        // page.
        if (mode != UIInstantiateMode::SceneLoading) break;
        const bool battle = ExtensionMethods::Get<bool>(parameters, 0);
        // One flag picks both: true loads pathToBattle and announces Page::Battle, false loads
        // pathToBase and announces Page::Base.
        Instantiate(battle ? pathToBattle : pathToBase);
        SetPage(battle ? Page::Battle : Page::Base, parameters);
        break;
    }
    case M::ToShop:
        SetPage(Page::Shop);
        break;
    case M::ToGameMode:
        SetPage(Page::GameMode);
        break;
    case M::ToSettings:
        SetPage(Page::Settings);
        break;
    case M::OptionCancel:
    case M::OptionOk:
        // Options opened from the exit menu lead back to it; any other last page, Battle for
        // example, leads to Base, as does the Main that LastPage falls back to.
        SetPage(LastPage(message) == Page::ExitMenu ? Page::ExitMenu : Page::Base);
        break;
    case M::ExitMenu:
        SetPage(Page::ExitMenu);
        break;
    case M::ExitMenuReturn:
        SetPage(Page::Battle);
        break;
    case M::ApplyExitWindow:
        // The text and the page go out ahead of the SetPage, so receivers have the data before the
        // ApplyExit page is announced.
        Event(M::ApplyExitWindowData, {ExtensionMethods::Get<std::string>(parameters, 0),
                                       ExtensionMethods::Get<Page>(parameters, 0)});
        // This second broadcast can also destroy the router, so the cell is tested again.
        if (!*life) return;
        SetPage(Page::ApplyExit, parameters);
        break;
    case M::ApplyWindowCancel:
        SetPage(LastPage(message));
        break;
    case M::ToEquipment:
        SetPage(Page::Equipment);
        break;
    case M::RequestPage:
        RequestPage(parameters);
        break;
    default:
        break;
    }
}

void UIMain::RequestPage(const MessageParameters& parameters) {
    currentPage = ExtensionMethods::Get<Page>(parameters, 0);
    if (ExtensionsBase::Exists(Qorv::StaticType::CursorController)) {
        if (auto* cursor = ExtensionsBase::Instance<ICursorController>(Qorv::StaticType::CursorController))
            cursor->EnableCursor(currentPage != Page::Battle);
    }
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    // The request's own parameters are forwarded whole, so anything the sender put behind the page
    // reaches the windows too.
    Event(Qorv::Message::SetPage, parameters);
    if (!*life || mode != UIInstantiateMode::PageChanging) return;
    // Read after the broadcast: a request a window answered it with was shown last, and its part
    // is the one that stays.
    switch (currentPage) {
    case Page::Base:
        Instantiate(pathToBase);
        // Common is made beside the swapped part. Its instantiator is not kept in the instantiator
        // field, so the DestroyAll of a later swap does not touch it. The flag is set even for an
        // empty path.
        if (!isCommonInstantiated) {
            isCommonInstantiated = true;
            if (!pathToCommon.empty()) Qorv::UI::Instantiator::Create(Owner(), pathToCommon);
        }
        break;
    case Page::Battle:
        Instantiate(pathToBattle);
        break;
    case Page::LoadingScreen:
        Instantiate(pathToLoading);
        break;
    // Other pages, Page::Loading among them, keep the part that is loaded and change just what the
    // windows show.
    default:
        break;
    }
}

} // namespace Qorv::UI
