/*
 * Drives the UI router by broadcasting messages and checks what it passes on, which page it holds
 * and which interface parts it builds. A message goes to the subscribers first, then a navigation
 * message is followed by a SetPage; the fixture's watcher records both in order. The instantiate
 * mode decides whether level loading, page requests or nothing swaps the parts. Pages change
 * during the broadcast, but parts appear on later frames, so tests call Step before reading Parts.
 * Just one router may exist at a time, so tests that loop over several destroy each before making
 * the next.
 */
#include "tests/ui/RouterFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticContainer.h"
#include "engine/ComponentRegistry.h"
#include "engine/Json.h"
#include "engine/SceneLoader.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/Screen.h"
#include "ui/pages/PageRelationship.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace QorvUiTest {

using namespace Qorv::UI;
using Engine::LogLevel;
using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::ExtensionMethods::Get;
using Qorv::ExtensionMethods::ToStringDebug;

class UIMainTest : public RouterTest {};

TEST_F(UIMainTest, EachMessageGoesOnUnchangedAndNavigationBecomesOneSetPage) {
    GameStateService* state = Service<GameStateService>("GameState");
    UIMain& ui = MakeRouter(UIInstantiateMode::None);
    Step();
    struct Case {
        const char* name;
        Message message;
        MessageParameters parameters;
        Page lastPage;
        // Page::None: no SetPage follows.
        Page page;
    };
    // The rows share one router, so the page carries over from row to row. ToEquipment leaves
    // Equipment, and the last three rows must keep it: even the SetPage with Roulette is passed on
    // without changing the router's own page.
    const Case cases[] = {
        {"SignIn", Message::SignIn, {}, Page::None, Page::Base},
        {"ToHangar", Message::ToHangar, {}, Page::None, Page::Base},
        {"ToBattle", Message::ToBattle, {std::string("Map")}, Page::None, Page::Loading},
        {"ToShop", Message::ToShop, {}, Page::None, Page::Shop},
        {"ToGameMode", Message::ToGameMode, {}, Page::None, Page::GameMode},
        {"ToSettings", Message::ToSettings, {}, Page::None, Page::Settings},
        {"OptionCancel after the exit menu", Message::OptionCancel, {}, Page::ExitMenu, Page::ExitMenu},
        {"OptionOk after the exit menu", Message::OptionOk, {}, Page::ExitMenu, Page::ExitMenu},
        {"OptionOk after the shop", Message::OptionOk, {}, Page::Shop, Page::Base},
        {"ExitMenu", Message::ExitMenu, {}, Page::None, Page::ExitMenu},
        {"ExitMenuReturn", Message::ExitMenuReturn, {}, Page::None, Page::Battle},
        {"ApplyWindowCancel", Message::ApplyWindowCancel, {}, Page::Career, Page::Career},
        {"ToEquipment", Message::ToEquipment, {}, Page::None, Page::Equipment},
        {"TranslateAll", Message::TranslateAll, {}, Page::None, Page::None},
        {"LevelLoaded outside the scene-loading mode", Message::LevelLoaded, {true}, Page::None, Page::None},
        // A SetPage a window broadcast reaches the router like any other message.
        {"SetPage", Message::SetPage, {Page::Roulette}, Page::None, Page::None},
    };
    for (const Case& c : cases) {
        watcher.received.clear();
        // Set before sending, because the OptionOk, OptionCancel and ApplyWindowCancel rows depend
        // on it: OptionOk leads back to the exit menu from there, but to Base from the shop.
        state->lastPage = c.lastPage;
        const Page before = ui.CurrentPage();
        Send(c.message, c.parameters);
        ASSERT_FALSE(watcher.received.empty()) << c.name;
        // The original message must come first, so that subscribers hear the cause before the page
        // change it leads to.
        EXPECT_EQ(watcher.received[0].message, c.message) << c.name;
        EXPECT_EQ(ToStringDebug(watcher.received[0].parameters), ToStringDebug(c.parameters)) << c.name;
        if (c.page == Page::None) {
            // Exactly one message means that no SetPage followed.
            EXPECT_EQ(watcher.received.size(), 1u) << c.name;
            EXPECT_EQ(ui.CurrentPage(), before) << c.name;
            continue;
        }
        ASSERT_EQ(watcher.received.size(), 2u) << c.name;
        EXPECT_EQ(watcher.received[1].message, Message::SetPage) << c.name;
        EXPECT_EQ(ToStringDebug(watcher.received[1].parameters), ToStringDebug(MessageParameters{c.page})) << c.name;
        EXPECT_EQ(ui.CurrentPage(), c.page) << c.name;
    }
    // The game-state service was there throughout, so the fallback of the next test never came
    // into play.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(UIMainTest, WithoutAGameStateServiceTheLastPageIsTakenAsMainWithAWarning) {
    UIMain& ui = MakeRouter(UIInstantiateMode::None);
    Step();
    const struct {
        // With Main as the assumed last page, both option answers lead to Base, while
        // ApplyWindowCancel returns to the last page itself and so gives Main.
        Message message;
        Page page;
    } cases[] = {{Message::OptionCancel, Page::Base}, {Message::OptionOk, Page::Base},
                 {Message::ApplyWindowCancel, Page::Main}};
    for (const auto& c : cases) {
        // Cleared for each case, so that the warning found below belongs to this message and not
        // to an earlier one.
        log.Clear();
        watcher.received.clear();
        Send(c.message);
        EXPECT_EQ(SetPages(), std::vector<Page>{c.page}) << ToString(c.message);
        EXPECT_EQ(ui.CurrentPage(), c.page);
        EXPECT_TRUE(log.Contains("without a game-state service", LogLevel::Warning)) << ToString(c.message);
    }
}

TEST_F(UIMainTest, ApplyExitWindowSendsItsDataFirstThenTheApplyExitPageWithTheWholeRequest) {
    MakeRouter(UIInstantiateMode::None);
    Step();
    const MessageParameters request{7, std::string("quit?"), Page::Base};
    Send(Message::ApplyExitWindow, request);
    ASSERT_EQ(watcher.Messages(), (std::vector<Message>{Message::ApplyExitWindow, Message::ApplyExitWindowData,
                                                        Message::SetPage}));
    // The data message drops the leading 7 and keeps the rest in order: {7, "quit?", Base} becomes
    // {"quit?", Base}.
    EXPECT_EQ(ToStringDebug(watcher.received[1].parameters),
              ToStringDebug(MessageParameters{std::string("quit?"), Page::Base}));
    const MessageParameters& setPage = watcher.received[2].parameters;
    ASSERT_EQ(setPage.Size(), 2u);
    // The index of Get counts among values of the requested type, not positions in the array. Both
    // reads use 0, although the page is the first element and the nested request the second.
    EXPECT_EQ(Get<Page>(setPage, 0), Page::ApplyExit);
    EXPECT_EQ(ToStringDebug(Get<MessageParameters>(setPage, 0)), ToStringDebug(request));
}

TEST_F(UIMainTest, RequestPagePassesItsVeryArrayOnAsTheSetPage) {
    UIMain& ui = MakeRouter(UIInstantiateMode::None);
    Step();
    struct Case {
        const char* name;
        MessageParameters request;
        Page page;
    };
    // The first page in the array counts wherever it stands, so {"offer", Career} gives Career.
    // With no page in it a SetPage still goes out, and the current page becomes None.
    const Case cases[] = {
        {"a page", {Page::Main}, Page::Main},
        {"a page and data", {Page::Shop, std::string("offer"), 3}, Page::Shop},
        {"data before the page", {std::string("offer"), Page::Career}, Page::Career},
        {"no page", {std::string("offer")}, Page::None},
        {"nothing", {}, Page::None},
    };
    for (const Case& c : cases) {
        watcher.received.clear();
        Send(Message::RequestPage, c.request);
        ASSERT_EQ(watcher.Messages(), (std::vector<Message>{Message::RequestPage, Message::SetPage})) << c.name;
        EXPECT_EQ(ToStringDebug(watcher.received[0].parameters), ToStringDebug(c.request)) << c.name;
        EXPECT_EQ(ToStringDebug(watcher.received[1].parameters), ToStringDebug(c.request)) << c.name;
        EXPECT_EQ(ui.CurrentPage(), c.page) << c.name;
    }
}

TEST_F(UIMainTest, ARequestAnsweredWithAnotherIsRoutedFirstAndTheOuterSetPageWins) {
    UIMain& ui = MakeRouter(UIInstantiateMode::None);
    QorvTest::BusWatcher answering("Answering");
    answering.onReaction = [](Message message, const MessageParameters& parameters) {
        // Reacting to Shop alone keeps this finite: the answer asks for Main, which is not
        // answered again.
        if (message == Message::RequestPage && Get<Page>(parameters, 0) == Page::Shop)
            Send(Message::RequestPage, {Page::Main});
    };
    ui.AddSubscriber(&answering);
    Step();
    Send(Message::RequestPage, {Page::Shop});
    // The watcher stands before the answering subscriber: it hears the outer request first.
    EXPECT_EQ(watcher.Messages(), (std::vector<Message>{Message::RequestPage, Message::RequestPage, Message::SetPage,
                                                        Message::SetPage}));
    // Sending is synchronous, so the nested request for Main is routed completely before the outer
    // one resumes. Its SetPage comes first, and the outer Shop then overwrites Main.
    EXPECT_EQ(SetPages(), (std::vector<Page>{Page::Main, Page::Shop}));
    EXPECT_EQ(ui.CurrentPage(), Page::Shop);
    // The subscriber is a local object, while the router outlives this function; left registered,
    // the router would keep a pointer to a destroyed object.
    ui.RemoveSubscriber(&answering);
}

TEST_F(UIMainTest, TheCursorIsHiddenOnTheBattlePageOnlyAndLeftAloneWithoutACursorService) {
    MakeRouter(UIInstantiateMode::None);
    Step();
    Send(Message::RequestPage, {Page::Battle}); // no cursor service yet: nothing to call
    CursorService* cursor = Service<CursorService>("Cursor");
    Send(Message::RequestPage, {Page::Battle});
    Send(Message::RequestPage, {Page::Shop});
    Send(Message::RequestPage, {});
    // Other routes leave the cursor alone, even to the battle page.
    Send(Message::ExitMenuReturn);
    // The three calls come from the requests sent after the service was made: Battle hides the
    // cursor with false, Shop shows it with true, and a request without a page counts as not
    // Battle. ExitMenuReturn also leads to Battle but adds no call.
    EXPECT_EQ(cursor->record.calls, (std::vector<bool>{false, true, true}));
}

TEST_F(UIMainTest, SceneLoadingModeSwapsPartsWhenALevelHasLoaded) {
    MakeRouter(UIInstantiateMode::SceneLoading);
    Step();
    // The first frame only chooses the folder; the part itself is there after the second.
    EXPECT_EQ(router->CurrentPath(), "UI/Router/Loading");
    Step();
    EXPECT_EQ(Parts(), std::vector<std::string>{"LoadingPanel"});

    watcher.received.clear();
    const MessageParameters loaded{4, std::string("maps/arena"), true};
    // The bool picks the side: true leads to Battle, and false, as in the second LevelLoaded
    // below, to Base. The SetPage carries the whole message as a nested array behind the page.
    Send(Message::LevelLoaded, loaded);
    ASSERT_EQ(watcher.Messages(), (std::vector<Message>{Message::LevelLoaded, Message::SetPage}));
    const MessageParameters& setPage = watcher.received[1].parameters;
    EXPECT_EQ(Get<Page>(setPage, 0), Page::Battle);
    EXPECT_EQ(ToStringDebug(Get<MessageParameters>(setPage, 0)), ToStringDebug(loaded));
    Step();
    EXPECT_EQ(Parts(), std::vector<std::string>{"BattlePanel"});

    Send(Message::LevelLoaded, {4, false});
    // The page has changed as soon as Send returns, while the new part needs one more frame.
    EXPECT_EQ(router->CurrentPage(), Page::Base);
    Step();
    EXPECT_EQ(Parts(), std::vector<std::string>{"ShopWindow"});
    // Page requests swap nothing in this mode.
    Send(Message::RequestPage, {Page::Battle});
    Step();
    EXPECT_EQ(Parts(), std::vector<std::string>{"ShopWindow"});
    EXPECT_FALSE(router->IsCommonInstantiated());
}

TEST_F(UIMainTest, PageChangingModeSwapsPartsOnRequestsAndMakesTheCommonPartOnce) {
    MakeRouter(UIInstantiateMode::PageChanging);
    Step(2);
    EXPECT_EQ(Parts(), std::vector<std::string>{"LoadingPanel"});

    Send(Message::RequestPage, {Page::Base});
    Step();
    // The common part comes with the first request for Base, not with the loading part.
    EXPECT_EQ(Parts(), (std::vector<std::string>{"ShopWindow", "CommonPanel"}));
    EXPECT_TRUE(router->IsCommonInstantiated());
    // The handle does not keep the part alive and turns empty once it is destroyed, which lets the
    // test tell later that the first base part is gone.
    const Engine::Ref<Instantiator> basePart(router->PartInstantiator());

    // Base again: neither part is made again.
    Send(Message::RequestPage, {Page::Base});
    Step();
    EXPECT_EQ(Parts(), (std::vector<std::string>{"ShopWindow", "CommonPanel"}));
    EXPECT_EQ(router->PartInstantiator(), basePart.Get());
    // One instantiator belongs to the base part and one to the common part; a repeated request
    // must not add a third.
    EXPECT_EQ(router->Owner()->GetComponents<Instantiator>().size(), 2u);

    struct Case {
        Page page;
        std::vector<std::string> parts;
    };
    // CommonPanel stays through all the swaps and so comes first, with each new part after it.
    // Shop has no part of its own, so the battle part stays; the last row builds the base part
    // anew.
    const Case cases[] = {
        {Page::Battle, {"CommonPanel", "BattlePanel"}},
        {Page::Shop, {"CommonPanel", "BattlePanel"}},
        {Page::LoadingScreen, {"CommonPanel", "LoadingPanel"}},
        {Page::Base, {"CommonPanel", "ShopWindow"}},
    };
    for (const Case& c : cases) {
        Send(Message::RequestPage, {c.page});
        Step();
        EXPECT_EQ(Parts(), c.parts) << ToString(c.page);
    }
    EXPECT_FALSE(basePart); // the first base part went with its objects

    // A loaded level only goes round in this mode.
    watcher.received.clear();
    Send(Message::LevelLoaded, {true});
    EXPECT_EQ(watcher.Messages(), std::vector<Message>{Message::LevelLoaded});
    Step();
    EXPECT_EQ(Parts(), (std::vector<std::string>{"CommonPanel", "ShopWindow"}));
}

TEST_F(UIMainTest, AnEmptyPartFolderNameRemovesThePartAndLoadsNothing) {
    // The folder name is cleared in the callback, before the frames in which the router picks its
    // parts.
    MakeRouter(UIInstantiateMode::SceneLoading, [](UIMain& ui) { ui.pathToBattle.clear(); });
    Step(2);
    EXPECT_EQ(Parts(), std::vector<std::string>{"LoadingPanel"});
    Send(Message::LevelLoaded, {true});
    Step(2);
    // The loading part is removed although nothing takes its place, and the page still changes to
    // Battle. An empty name counts as a choice, not a failure, so nothing is logged.
    EXPECT_TRUE(Parts().empty());
    EXPECT_EQ(router->PartInstantiator(), nullptr);
    EXPECT_EQ(router->CurrentPage(), Page::Battle);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
}

TEST_F(UIMainTest, WithoutALoadingPartTheFirstPartFollowsTheSceneService) {
    struct Case {
        bool sceneService;
        bool inBattle;
        std::vector<std::string> parts;
    };
    // The base part is the default, both without a scene service and with one that is not in
    // battle; only a service in battle leads straight to the battle part.
    const Case cases[] = {{false, false, {"ShopWindow"}}, {true, false, {"ShopWindow"}}, {true, true, {"BattlePanel"}}};
    for (const Case& c : cases) {
        Engine::Ref<SceneService> scenes;
        if (c.sceneService) {
            // The service must exist before the router is made, since the router consults it for
            // its first part.
            scenes = Service<SceneService>("Scenes");
            scenes->inBattle = c.inBattle;
        }
        MakeRouter(UIInstantiateMode::SceneLoading, [](UIMain& ui) { ui.pathToLoading.clear(); });
        Step(2);
        EXPECT_EQ(Parts(), c.parts) << c.inBattle;
        if (SceneService* s = scenes.Get()) {
            // The router listens to the scene service from its start.
            watcher.received.clear();
            s->Event(Message::LevelLoading, {0.5f});
            EXPECT_EQ(watcher.Messages(), std::vector<Message>{Message::LevelLoading});
            world.Destroy(s->Owner());
        }
        // Both the service and the router have to go before the next case, because a second router
        // would destroy itself. The frame after this completes the removal.
        world.Destroy(router->Owner());
        Step();
    }
}

TEST_F(UIMainTest, ThePartTranslatesOneFrameAfterItWasMade) {
    MakeRouter(UIInstantiateMode::SceneLoading);
    Step(2);
    // The part is built in the second frame and the translation goes out in the third. The three
    // further frames below show that it is sent once and not on every frame.
    EXPECT_EQ(watcher.Count(Message::TranslateAll), 0u);
    Step();
    EXPECT_EQ(watcher.Count(Message::TranslateAll), 1u);
    Step(3);
    EXPECT_EQ(watcher.Count(Message::TranslateAll), 1u);
}

TEST_F(UIMainTest, OneRouterOnlyASecondDestroysItsOwnObject) {
    UIMain& first = MakeRouter(UIInstantiateMode::None);
    SceneObject* other = Object("OtherUI");
    // Held through a handle because the component removes its own object: the object is marked
    // during AddComponent and gone after the next frame, when a plain reference would dangle.
    Engine::Ref<UIMain> second(other->AddComponent<UIMain>());
    EXPECT_TRUE(other->IsDestroying());
    EXPECT_TRUE(log.Contains("a UI service is registered already", LogLevel::Warning));
    Step();
    EXPECT_FALSE(second);
    // The refused router must not take over or clear the registration of the first one; that entry
    // goes when the first router is destroyed, as checked at the end.
    EXPECT_EQ(Qorv::StaticContainer::Get(Qorv::StaticType::UI), &first);
    EXPECT_TRUE(first.Owner()->SurvivesSceneLoad());
    EXPECT_EQ(first.Description(), "[UIMain] UI");
    EXPECT_EQ(Qorv::ExtensionsBase::Instance<Qorv::IUI>(Qorv::StaticType::UI)->Root(), first.Owner());

    world.Destroy(first.Owner());
    Step();
    EXPECT_EQ(Qorv::StaticContainer::Get(Qorv::StaticType::UI), nullptr);
}

TEST_F(UIMainTest, TheCanvasScaleFactorFollowsTheScreenAgainstTheReference) {
    struct Case {
        const char* name;
        bool portrait;
        int width;
        int height;
        Engine::UI::ScaleMode mode;
        float factor;
    };
    // In landscape the width decides, 2400 / 1920 = 1.25; in portrait the height does, 2160 / 1080
    // = 2. A factor of 0 in the last row is a marker for a scaler that the router must leave at 1.
    const Case cases[] = {
        {"landscape, 2400 wide", false, 2400, 1080, Engine::UI::ScaleMode::ConstantPixelSize, 1.25f},
        {"portrait, 2160 high", true, 1080, 2160, Engine::UI::ScaleMode::ConstantPixelSize, 2.0f},
        {"another scale mode", true, 1080, 2160, Engine::UI::ScaleMode::ScaleWithScreenSize, 0.0f},
    };
    for (const Case& c : cases) {
        // The size must be set before the router is made, because the factor is read below without
        // any frame in between.
        Engine::UI::Screen::Headless().SetSize(c.width, c.height);
        Engine::Ref<Engine::UI::CanvasScaler> scaler;
        UIMain& ui = MakeRouter(UIInstantiateMode::None, [&](UIMain& made) {
            made.portrait = c.portrait;
            made.canvasScaler->SetUiScaleMode(c.mode);
            scaler = made.canvasScaler;
        });
        if (c.factor > 0.0f) {
            EXPECT_FLOAT_EQ(scaler->ScaleFactor(), c.factor) << c.name;
            EXPECT_FLOAT_EQ(ui.K(), c.factor) << c.name;
        } else {
            EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 1.0f) << c.name; // left alone
        }
        EXPECT_EQ(ui.Canvas(), ui.Owner()->GetComponent<Engine::UI::Canvas>());
        world.Destroy(ui.Owner());
        Step();
    }
}

TEST_F(UIMainTest, TheRouterAndItsRecordsAreBuiltFromFilesByTypeName) {
    // The template also holds a canvas and its scaler, so their types must be known before it is
    // loaded.
    Engine::UI::RegisterCanvasComponents();
    Engine::Value parsed = *Engine::Json::Parse(
        R"({"currentPage": 102, "previousPage": 101, "isBattleRelation": true})");
    PageRelationship row;
    // The file stores pages as numbers, which become enum values on reading: 102 is Shop and 101
    // is Main.
    EXPECT_EQ(Engine::ReadFields(row, *parsed.AsDict()), 0u);
    EXPECT_EQ(row.CurrentPage(), Page::Shop);
    EXPECT_EQ(row.PreviousPage(), Page::Main);
    EXPECT_TRUE(row.IsBattleRelation());

    SceneObject* made = Engine::SceneLoader::Instantiate(world, "UI/Router/Router.json");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    auto* ui = made->GetComponent<UIMain>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->mode, UIInstantiateMode::PageChanging);
    EXPECT_EQ(ui->pathToBase, "UI/Router/Base");
    EXPECT_FALSE(ui->portrait);
    EXPECT_EQ(ui->Canvas(), made->GetComponent<Engine::UI::Canvas>());
    // The router refers to the canvas and scaler on its own object, not to some other canvas in
    // the world.
    EXPECT_EQ(ui->canvasScaler.Get(), made->GetComponent<Engine::UI::CanvasScaler>());
    EXPECT_EQ(ui->Root(), made);
    // A lookup by name is enough here, so none of these window types has to be built.
    for (const char* name : {"UIBase", "Window", "WindowBase", "WindowComputer", "WindowOrder", "WindowOrders",
                             "WindowPR", "WindowQuests", "DelPageSwitcher"})
        EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered(name)) << name;
}

} // namespace QorvUiTest
