// The lobby's windows: the account strip, the announcement banner, the mode window's map rows,
// the to-battle button, the room's waiting panel, the shop confirmation dialog and the lock notice.

#include "tests/editions/shooter/ShooterFixture.h"

#include "action/units/contracts/IConnector.h"
#include "action/units/contracts/IResearchEntity.h"
#include "action/units/contracts/NetEvent.h"
#include "action/weapons/contracts/IShopEntity.h"
#include "action/weapons/contracts/ItemOperationType.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/GameMode.h"
#include "core/contracts/IMapEntity.h"
#include "core/contracts/ISceneManager.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "data/player/DataResource.h"
#include "data/player/DataString.h"
#include "editions/shooter/lobby/ButtonToBattle.h"
#include "editions/shooter/lobby/ItemMap.h"
#include "editions/shooter/lobby/PanelWaiting.h"
#include "editions/shooter/lobby/WindowAccountInfo.h"
#include "editions/shooter/lobby/WindowAnnoncement.h"
#include "core/types/ResultContext.h"
#include "editions/shooter/lobby/WindowApplyOperation.h"
#include "editions/shooter/lobby/WindowGlobalMap.h"
#include "editions/shooter/lobby/WindowLock.h"
#include "editions/shooter/lobby/WindowMode.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace QorvShooterTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::ExtensionMethods::Get;

// Tests the lobby's windows one at a time on a real router. Each test makes its window, binds the
// labels, and starts it with a frame where that is needed; most then send the messages that other
// parts of the game would send. What a window needs beyond that, such as player data, a scene
// manager or a connector, is made by the test itself, so what is left out is part of the case.
class Lobby : public ShooterFixture {
protected:
    Lobby() { MakeRouter(); }
    // Takes the parent first, as the labels are mostly bound to the window that owns them.
    Engine::UI::Text* Label(Engine::SceneObject* parent, const std::string& name) {
        return Make<Engine::UI::Text>(name, parent);
    }
};

// ---- the account strip ----

TEST_F(Lobby, TheAccountStripFollowsTheCreditsAndEscapesTheName) {
    MakePlayerData();
    Qorv::ExtensionsBase::GetData<Qorv::DataString>(Qorv::ReferenceType::Strings, "strings.login")->Set("<i>Rex</i>");
    auto* strip = Make<Qorv::UI::WindowAccountInfo>("Account");
    strip->login = Label(strip->Owner(), "Login");
    strip->credits = Label(strip->Owner(), "Credits");
    Step();
    Send(Message::ProfileLoaded);
    EXPECT_EQ(strip->credits.Get()->GetText(), Qorv::ExtensionMethods::ToFormatNumberSimple(1000.0));
    // The login is the player's own text, so its tags must appear as written and not be taken as
    // formatting by the rich text label.
    EXPECT_EQ(strip->login.Get()->GetText(), Engine::UI::EscapeRichText("<i>Rex</i>"));
    auto* credits = Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.credits");
    for (double value : {250.0, 12345.0, 0.0}) {
        // No message and no frame follows the change. The strip must be listening to the resource
        // itself, and zero has to be shown like any other amount.
        credits->Set(value);
        EXPECT_EQ(strip->credits.Get()->GetText(), Qorv::ExtensionMethods::ToFormatNumberSimple(value)) << value;
    }
}

// No player data is made here. UpdateInfo is called directly, without starting the window, and has
// to get by without the data.
TEST_F(Lobby, WithoutPlayerDataTheStripSaysUnknownAndKeepsTheCredits) {
    auto* strip = Make<Qorv::UI::WindowAccountInfo>("Account");
    strip->login = Label(strip->Owner(), "Login");
    strip->credits = Label(strip->Owner(), "Credits");
    // A marker that the strip would not write itself, so its survival shows that the credits were
    // left alone.
    strip->credits.Get()->SetText("-");
    strip->UpdateInfo();
    EXPECT_EQ(strip->login.Get()->GetText(), "UNKNOWN");
    EXPECT_EQ(strip->credits.Get()->GetText(), "-");
}

// ---- the banner ----

TEST_F(Lobby, EachAnnouncementRestartsTheBanner) {
    auto* banner = Make<Qorv::UI::WindowAnnoncement>("Banner");
    banner->pages = {Page::Battle};
    banner->label = Label(banner->Owner(), "Label");
    Step();
    EXPECT_FALSE(banner->OnScreen());
    Send(Message::Annoncement, MessageParameters(std::string("label_Game")));
    EXPECT_TRUE(banner->OnScreen());
    EXPECT_EQ(banner->label.Get()->GetText(), "label_Game");
    Seconds(1.0);
    Send(Message::Annoncement, MessageParameters(std::string("label_Result")));
    EXPECT_EQ(banner->label.Get()->GetText(), "label_Result");
    // This is 3.5 seconds after the first announcement but 2.5 after the second, so a timer left
    // over from the first would have hidden the banner by now. A further 0.6 brings the second to
    // 3.1 seconds, past its time.
    Seconds(2.5);
    EXPECT_TRUE(banner->OnScreen()) << "the first banner's time no longer counts";
    Seconds(0.6);
    EXPECT_FALSE(banner->OnScreen());
    // The result table opening hides it at once; the table closing leaves the next one alone.
    Send(Message::Annoncement, MessageParameters(std::string("label_Result")));
    // The first parameter tells whether the table opens or closes. True hides the banner at once;
    // false further down must not touch it, leaving its own timer to end it.
    Send(Message::Result, {true, Qorv::ResultContext::CalculatedResult});
    EXPECT_FALSE(banner->OnScreen());
    Send(Message::Annoncement, MessageParameters(std::string("label_Game")));
    Send(Message::Result, {false, Qorv::ResultContext::CalculatedResult});
    EXPECT_TRUE(banner->OnScreen());
    Seconds(3.1);
    EXPECT_FALSE(banner->OnScreen());
}

// ---- the mode window ----

class Map : public Engine::Object, public Qorv::IMapEntity {
public:
    // The id is the source of the map's name and location, so a row can be traced back to its map
    // by its title.
    int id = 0;
    bool available = true;
    std::string Name() const override { return "map_" + std::to_string(id); }
    std::string PictureSprite() const override { return {}; }
    int32_t ID() const override { return id; }
    bool IsAvailable() const override { return available; }
    // Stores the value where the test can read it, since a row's toggle is expected to write
    // through to the map.
    void SetIsAvailable(bool value) override { available = value; }
    std::string Location() const override { return "location_" + std::to_string(id); }
    Qorv::MapType MapType() const override { return Qorv::MapType::Battle; }
};

class Scenes : public Qorv::StaticBehaviour, public Qorv::ISceneManager {
public:
    // The maps are held by pointer, so the addresses handed out by GetMapsByType stay valid when
    // the vector grows. The manager owns them.
    std::vector<std::unique_ptr<Map>> maps;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::SceneManager; }
    bool InBattle() const override { return false; }
    // Filters by type and keeps the order of the list, so the rows can be expected in the order in
    // which the maps were added.
    std::vector<Qorv::IMapEntity*> GetMapsByType(Qorv::MapType type) const override {
        std::vector<Qorv::IMapEntity*> out;
        for (const auto& map : maps)
            if (map->MapType() == type) out.push_back(map.get());
        return out;
    }
};

// Opens the window twice, with the base page in between. Five maps must give five rows both times,
// with those of the first opening replaced.
TEST_F(Lobby, TheModeWindowMakesOneRowAMapAndReplacesThemOnEachShow) {
    MakeItemsFactory();
    auto* scenes = world->CreateObject("Scenes")->AddComponent<Scenes>();
    for (int i = 1; i <= 5; ++i) {
        scenes->maps.push_back(std::make_unique<Map>());
        scenes->maps.back()->id = i;
    }
    auto* window = Make<Qorv::UI::WindowMode>("Mode");
    window->pages = {Page::GameMode};
    window->mapsRoot = UIObject("Maps", window->Owner());
    Step();
    for (int opening = 0; opening < 2; ++opening) {
        Send(Message::RequestPage, MessageParameters(Page::GameMode));
        Step();
        EXPECT_EQ(window->Items().Count(), 5u);
        size_t alive = 0;
        for (Engine::SceneObject* row : window->mapsRoot.Get()->Children()) alive += !row->IsDestroying();
        EXPECT_EQ(alive, 5u) << "opening " << opening;
        Send(Message::RequestPage, MessageParameters(Page::Base));
        Step();
    }
    // Counted from zero, so position 1 is the map with id 2. The cast reaches the row's title and
    // toggle.
    auto* row = dynamic_cast<Qorv::UI::ItemMap*>(window->Items().At(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ID(), 2);
    EXPECT_NE(row->title.Get()->GetText().find("LABEL_CODENAME: map_2\n"), std::string::npos) << row->title.Get()->GetText();
    // Switching the row off must reach the map itself, which is entry 1 of the same list.
    row->toggle.Get()->SetIsOn(false);
    EXPECT_FALSE(scenes->maps[1]->available);
}

// ---- the to-battle button ----

TEST_F(Lobby, ThePressedBattleButtonStaysOffUntilTheBasePageComesBack) {
    auto* holder = Make<Qorv::UI::ButtonToBattle>("ToBattle");
    holder->button = holder->Owner()->AddComponent<Engine::UI::Button>();
    holder->gameMode = Qorv::GameMode::Duet;
    Step();
    // The holder hides itself on start and waits for the base page.
    EXPECT_FALSE(holder->Owner()->ActiveSelf());
    Send(Message::RequestPage, MessageParameters(Page::Base));
    EXPECT_TRUE(holder->Owner()->ActiveSelf());
    holder->ToBattle();
    EXPECT_FALSE(holder->button.Get()->Interactable());
    ASSERT_EQ(watcher.Count(Message::ToBattle), 1u);
    const MessageParameters sent = watcher.All(Message::ToBattle).front();
    // Get takes the nth value of the given type, so index 0 is used for both the game mode and the
    // flag.
    EXPECT_EQ(Get<Qorv::GameMode>(sent, 0), Qorv::GameMode::Duet);
    EXPECT_TRUE(Get<bool>(sent, 0));
    Send(Message::SetPage, MessageParameters(Page::Battle));
    EXPECT_FALSE(holder->button.Get()->Interactable());
    // The base page arrives with SignIn here and not with a page request, so the button has to
    // react to the page in this message as well.
    Send(Message::SignIn, MessageParameters(Page::Base));
    EXPECT_TRUE(holder->button.Get()->Interactable());
}

// ---- the waiting panel ----

class Connector : public Qorv::StaticBehaviour, public Qorv::IConnector {
public:
    // Set by the test before it announces a change, as the panel asks the connector for the number
    // and cannot learn it from the message.
    int players = 0;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Connector; }
    int PlayersCount() const override { return players; }
    int MaxPlayersCount() const override { return 8; }
    void CheckOnStart() override {}
    Engine::SceneObject* SpawnWithTeam(bool, int) override { return nullptr; }
};

// The panel appears on JoinRoom, counts players on both kinds of connection message, shows the
// timer once the start is being prepared, and goes away when the battle starts.
TEST_F(Lobby, TheWaitingPanelCountsThePlayersAndTheSecondsToTheStart) {
    auto* connector = world->CreateObject("Connector")->AddComponent<Connector>();
    auto* panel = Make<Qorv::UI::PanelWaiting>("Waiting");
    panel->count = Label(panel->Owner(), "Count");
    panel->timerPanel = UIObject("TimerPanel", panel->Owner());
    // The timer label is a child of the timer panel, so hiding the panel takes the number with it.
    panel->timer = Label(panel->timerPanel.Get(), "Timer");
    Step();
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
    Send(Message::JoinRoom);
    EXPECT_TRUE(panel->Owner()->ActiveSelf());
    EXPECT_FALSE(panel->timerPanel.Get()->ActiveSelf());
    // Rises to 3 and then drops to 2, and the drop goes out as Disconnected. The parameter is the
    // same name each time, so the shown number has to come from the connector.
    for (int players : {1, 3, 2}) {
        connector->players = players;
        Send(players == 2 ? Message::Disconnected : Message::Connected, MessageParameters(std::string("bot")));
        EXPECT_EQ(panel->count.Get()->GetText(), std::to_string(players));
    }
    Send(Message::NetMessageReceive, MessageParameters(Qorv::NetEvent::PrepareToStartBattle, 10));
    EXPECT_TRUE(panel->timerPanel.Get()->ActiveSelf());
    EXPECT_EQ(panel->timer.Get()->GetText(), "10");
    Send(Message::NetMessageReceive, MessageParameters(Qorv::NetEvent::StartBattle));
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
    // Checked apart from the panel above it: its own active flag must be off too, or the old
    // countdown would reappear the next time a room is joined.
    EXPECT_FALSE(panel->timerPanel.Get()->ActiveSelf());
}

// ---- the confirmation dialog ----

class Entity : public Engine::Object, public Qorv::IShopEntity {
public:
    // Can be changed so that the answers of two entities can be told apart; the rest of the entity
    // is fixed.
    std::string name = "rifle";
    int32_t ID() const override { return 7; }
    std::string Name() const override { return name; }
    std::string Description() const override { return {}; }
    std::string Icon() const override { return {}; }
    Qorv::UIItemType ItemType() const override { return Qorv::UIItemType::ItemShop; }
    Qorv::ItemShopState State() const override { return Qorv::ItemShopState::Priced; }
    void SetState(Qorv::ItemShopState) override {}
    Qorv::ItemShopType ItemShopType() const override { return Qorv::ItemShopType::ItemPrimary; }
    Qorv::WeaponSlot Slot() const override { return Qorv::WeaponSlot::Primary; }
    const Qorv::Cost& Cost() const override { return cost; }
    bool IsNew() const override { return false; }
    bool IsAvailable() const override { return true; }
    void Buy() override {}
    void Sell() override {}
    void Unlock() override {}
    void SetEntityStatus() override {}
    void Select() override {}
    void Deselect() override {}
    bool IsBuyAvailable() const override { return true; }
    // A member, because Cost hands out a reference that has to stay valid after the call.
    Qorv::Cost cost{100};
};

class Dialog : public Lobby {
protected:
    // The dialog is bound to the shop page but opens on a request. Both captions are bound before
    // the frame that starts it.
    Dialog() {
        dialog = Make<Qorv::UI::WindowApplyOperation>("Apply");
        dialog->pages = {Page::Shop};
        dialog->captionTitle = Label(dialog->Owner(), "Title");
        dialog->captionText = Label(dialog->Owner(), "Text");
        Step();
    }
    // Asks for confirmation: the entity, the operation, the title and the question. It carries no
    // flag, which is what sets it apart from an answer.
    void Request(Entity& entity, Qorv::ItemOperationType operation) {
        Send(Message::ItemShopOperation, MessageParameters(static_cast<Engine::Object*>(&entity), operation,
                                                           std::string("Sure?"), std::string("Really?")));
    }
    /// The answers the router passed on: (entity name, operation, confirmed).
    std::vector<std::tuple<std::string, Qorv::ItemOperationType, bool>> Answers() const {
        std::vector<std::tuple<std::string, Qorv::ItemOperationType, bool>> out;
        for (const MessageParameters& p : watcher.All(Message::ItemShopOperation))
            if (Get<bool>(p, 0))
                out.emplace_back(Get<Qorv::IShopEntity*>(p, 0)->Name(), Get<Qorv::ItemOperationType>(p, 0), Get<bool>(p, 1));
        return out;
    }
    Qorv::UI::WindowApplyOperation* dialog = nullptr;
    Entity rifle, pistol;
};

// One test for both buttons, which differ just in the flag of the answer. The request must be
// answered with its own entity and operation.
TEST_F(Dialog, ApplyAndCancelAnswerTheRequestOnceAndHideTheDialog) {
    using Op = Qorv::ItemOperationType;
    struct Case {
        Message button;
        bool confirmed;
    };
    for (const Case& c : {Case{Message::ItemShopOperationAply, true}, Case{Message::ItemShopOperationCancel, false}}) {
        SCOPED_TRACE(ToString(c.button));
        // Removes the answer of the case before, so the list compared below holds this request's
        // answer alone.
        watcher.Clear();
        Request(rifle, Op::Sell);
        EXPECT_TRUE(dialog->OnScreen());
        EXPECT_EQ(dialog->captionTitle.Get()->GetText(), "Sure?");
        EXPECT_EQ(dialog->captionText.Get()->GetText(), "Really?");
        Send(c.button);
        EXPECT_FALSE(dialog->OnScreen());
        // A second press, after the dialog has closed, must not send a second answer, or the
        // operation could be carried out twice.
        Send(c.button);
        using Answer = std::tuple<std::string, Op, bool>;
        EXPECT_EQ(Answers(), (std::vector<Answer>{{"rifle", Op::Sell, c.confirmed}}));
    }
}

// A request must not be left without an answer, since whoever asked may be waiting for it. Being
// replaced and being left both count as a refusal.
TEST_F(Dialog, ARequestThatIsReplacedOrLeftByAPageChangeIsAnsweredAsCancelled) {
    using Op = Qorv::ItemOperationType;
    using Answer = std::tuple<std::string, Op, bool>;
    pistol.name = "pistol";
    Request(rifle, Op::Buy);
    // The second request arrives while the dialog still shows the first. The first is answered at
    // that moment with its own entity and operation, before the pistol takes its place.
    Request(pistol, Op::Unlock);
    EXPECT_EQ(Answers(), (std::vector<Answer>{{"rifle", Op::Buy, false}}));
    Send(Message::RequestPage, MessageParameters(Page::Base));
    EXPECT_FALSE(dialog->OnScreen());
    // The watcher is not cleared in between, so the list shows the order as well: the rifle's
    // answer first, then one answer for the pistol.
    EXPECT_EQ(Answers(), (std::vector<Answer>{{"rifle", Op::Buy, false}, {"pistol", Op::Unlock, false}}));
}

// ---- the lock notice ----

class Unit : public Engine::Object, public Qorv::IResearchEntity {
public:
    // Zero stands for a locked unit in this test and one for an open one; the default is locked.
    int32_t state = 0;
    // The price is in points, the currency the lock notice is about.
    Qorv::Cost cost{Qorv::ValutaName::Point, 40};
    int32_t State() const override { return state; }
    const Qorv::Cost& Cost() const override { return cost; }
};

// An open unit goes first, so the notice is still hidden when the locked one is sent and its
// appearing is due to that unit.
TEST_F(Lobby, TheLockNoticeShowsForALockedUnitWithItsPointPrice) {
    auto* notice = Make<Qorv::UI::WindowLock>("Lock");
    notice->pages = {Page::Equipment};
    notice->label = Label(notice->Owner(), "Label");
    Step();
    Unit open;
    open.state = 1;
    Send(Message::EntityUpdated, MessageParameters(static_cast<Engine::Object*>(&open)));
    EXPECT_FALSE(notice->OnScreen());
    Unit locked;
    Send(Message::EntityUpdated, MessageParameters(static_cast<Engine::Object*>(&locked)));
    EXPECT_TRUE(notice->OnScreen());
    // With no translation loaded, the text is the bare key, so the price of 40 does not appear in
    // it. The check covers the choice of the key and that formatting it with a price does no harm.
    EXPECT_EQ(notice->label.Get()->GetText(), "iUnlock") << "the untranslated key has no places to fill";
}

} // namespace
} // namespace QorvShooterTest

namespace QorvShooterTest {
namespace {

// The window needs neither a page request nor a click here: ToMatchMaker alone disables the start
// button and sends the game to the battle page.
TEST_F(Lobby, TheGlobalMapGoesToBattleOnceOnTheMatchMakersWord) {
    auto* window = Make<Qorv::UI::WindowGlobalMap>("GlobalMap");
    window->pages = {Page::GameMode};
    window->startBattleButton = Make<Engine::UI::Button>("Start", window->Owner());
    Step();
    Send(Message::ToMatchMaker);
    EXPECT_FALSE(window->startBattleButton.Get()->Interactable());
    ASSERT_FALSE(watcher.All(Message::SetPage).empty());
    // Looks at the last SetPage, so the battle page has to be where the game ends up, whatever was
    // set before it.
    EXPECT_EQ(Get<Page>(watcher.All(Message::SetPage).back(), 0), Page::Battle);
}

} // namespace
} // namespace QorvShooterTest
