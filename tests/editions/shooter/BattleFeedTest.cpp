// The battle feed: rows from the router's BattleMessageRequest, their names, colours, action text
// and icons, at most four newest first, each gone after its life time.

#include "tests/editions/shooter/ShooterFixture.h"

#include "content/ObjectTemplate.h"
#include "content/SpriteAsset.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/text/ExtensionMethodsText.h"
#include "editions/shooter/battle/ItemBattleChat.h"
#include "editions/shooter/battle/PanelBattleChat.h"
#include "engine/SceneObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>

namespace QorvShooterTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::UI::ItemBattleChat;

constexpr const char* Icon = "/Textures/BattleIcons/AssaultRifle01_Icon";
// The colours of the row template, as "#RRGGBB".
const std::string Blue = Qorv::ExtensionMethods::ToHex({0.35f, 0.6f, 1.0f, 1.0f});
// Blue belongs to team 0 and Red to team 1 in the tests below. The rows are compared as markup
// text, so a colour changed in the template has to be changed here as well.
const std::string Red = Qorv::ExtensionMethods::ToHex({1.0f, 0.35f, 0.3f, 1.0f});

/// A picture for the one icon path of the feed, nothing for any other; notes every path asked.
class IconLoader : public Qorv::StaticBehaviour, public Qorv::IResourcesLoader {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ResourcesLoader; }
    // Two kinds of request are served. An ObjectTemplate is loaded for real and returned before
    // the path is noted, so `asked` lists only requests of other types. The loader owns what it
    // hands out, so the raw pointers are good only while it lives.
    Engine::Object* LoadAsset(std::string_view path, const std::type_info& type) override {
        if (type == typeid(Qorv::ObjectTemplate)) {
            // The reference is to the map's own slot, so the template loaded on the next line
            // stays cached and later rows reuse it. A load that gave null would be tried again on
            // the next request.
            auto& made = templates[std::string(path)];
            if (!made) made = Qorv::ObjectTemplate::Load(path);
            return made.get();
        }
        asked.emplace_back(path);
        if (type != typeid(Qorv::SpriteAsset) || path != "Textures/BattleIcons/AssaultRifle01_Icon") return nullptr;
        // Made on the first request and shared by later ones. The sprite carries just its path,
        // which is what the kill test reads back from the icon.
        if (!icon) {
            Engine::UI::Sprite sprite;
            sprite.path = std::string(path);
            icon = std::make_unique<Qorv::SpriteAsset>(sprite);
        }
        return icon.get();
    }
    std::vector<std::string> asked;
    std::unique_ptr<Qorv::SpriteAsset> icon;
    std::map<std::string, std::unique_ptr<Qorv::ObjectTemplate>> templates;
};

class BattleFeed : public ShooterFixture {
protected:
    // The router, the items factory and the loader are made before the panel that needs them. The
    // closing Step lets the panel start before a test sends its first message.
    BattleFeed() {
        MakeRouter();
        MakeItemsFactory();
        loader = world->CreateObject("Loader")->AddComponent<IconLoader>();
        panel = Make<Qorv::UI::PanelBattleChat>("Feed");
        Step();
    }

    // Keeps the panel's own order, newest first. An item of another class would come out as null
    // instead of being left out.
    std::vector<ItemBattleChat*> Rows() const {
        std::vector<ItemBattleChat*> rows;
        for (Qorv::UI::IUIItem* item : panel->Items()) rows.push_back(dynamic_cast<ItemBattleChat*>(item));
        return rows;
    }
    // Null for an empty feed, so tests assert on it before they touch the row's fields.
    ItemBattleChat* Newest() const { return Rows().empty() ? nullptr : Rows().front(); }
    // Gives the raw text with its colour tags. Tests that want the bare name pass it through
    // StripRichText.
    static std::string Shown(const Engine::Ref<Engine::UI::Text>& text) { return text.Get()->GetText(); }
    // Reads the object's own flag, so a hidden parent does not make a part count as hidden.
    static bool Active(Engine::Component* component) { return component->Owner()->ActiveSelf(); }
    static std::string Colored(const std::string& name, const std::string& color) {
        return "<color=" + color + ">" + name + "</color>";
    }

    IconLoader* loader = nullptr;
    Qorv::UI::PanelBattleChat* panel = nullptr;
};

// The parameters are performer, victim, action label, icon path and the performer's team. With no
// team given for the victim it gets the other side's colour: team 0 makes Ann blue and Bob red,
// team 1 the reverse. Each row is read right after Send, so it has to be filled without waiting
// for a frame.
TEST_F(BattleFeed, AKillRowColoursTheNamesByTeamAndShowsTheWeaponInsteadOfTheAction) {
    struct Case {
        int team;
        std::string first, second;
    };
    for (const Case& c : {Case{0, Blue, Red}, Case{1, Red, Blue}}) {
        Send(Message::BattleMessageRequest, {std::string("Ann"), std::string("Bob"), std::string("label_kill"),
                                             std::string(Icon), c.team});
        ItemBattleChat* row = Newest();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(row->performerText), Colored("Ann", c.first)) << c.team;
        EXPECT_EQ(Shown(row->victimText), Colored("Bob", c.second)) << c.team;
        EXPECT_FALSE(Active(row->actionText.Get()));
        EXPECT_TRUE(Active(row->weaponIcon.Get()));
        EXPECT_EQ(row->weaponIcon.Get()->GetSprite().path, "Textures/BattleIcons/AssaultRifle01_Icon");
        EXPECT_FALSE(Active(row->headShotIcon.Get()));
    }
    // The path was sent with a leading slash and must reach the loader without it, since
    // IconLoader knows only the form that starts with "Textures".
    EXPECT_EQ(loader->asked.back(), "Textures/BattleIcons/AssaultRifle01_Icon");
}

// After the performer's team come the victim's team and the head-shot flag. Both teams are 1 here,
// so both names are red; without the sixth parameter Bob would be blue, as in the test above.
TEST_F(BattleFeed, TheVictimsOwnTeamColoursItWhenGivenAndAHeadShotShowsItsIcon) {
    Send(Message::BattleMessageRequest, {std::string("Ann"), std::string("Bob"), std::string("label_kill"),
                                         std::string(Icon), 1, 1, true});
    ItemBattleChat* row = Newest();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->performerText), Colored("Ann", Red));
    EXPECT_EQ(Shown(row->victimText), Colored("Bob", Red));
    EXPECT_TRUE(Active(row->headShotIcon.Get()));
}

// The same valid icon is sent as for a kill, yet the action text shows, so the label has a say in
// what the row displays and not the icon alone.
TEST_F(BattleFeed, AConnectRowShowsTheTranslatedActionAndEscapesTheNames) {
    Send(Message::BattleMessageRequest, {std::string("<b>Cid</b>"), std::string(), std::string("label_connected"),
                                         std::string(Icon), 0});
    ItemBattleChat* row = Newest();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->performerText), Colored(Engine::UI::EscapeRichText("<b>Cid</b>"), Blue));
    // Stripping the markup gives back the name as sent, so tags typed into a name appear as plain
    // characters and do not style the row.
    EXPECT_EQ(Engine::UI::StripRichText(Shown(row->performerText)), "<b>Cid</b>");
    EXPECT_TRUE(Active(row->actionText.Get()));
    EXPECT_EQ(Shown(row->actionText),
              " " + Colored(Qorv::ExtensionMethods::Translate("label_connected"), "#FFFFFF") + " ");
    // A row without a victim has a truly empty text, not an empty pair of colour tags.
    EXPECT_EQ(Shown(row->victimText), "");
}

TEST_F(BattleFeed, AMissingIconGivesARowWithoutItAndATeamWithoutColourNoRow) {
    Send(Message::BattleMessageRequest, {std::string("Ann"), std::string("Bob"), std::string("label_kill"),
                                         std::string("Textures/None"), 1});
    ItemBattleChat* row = Newest();
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(Active(row->weaponIcon.Get()));
    // The first set has a performer's team without a colour, 7. The second has a good performer's
    // team, 0, but a victim's team of -1. Either one is enough to refuse the whole row, and Ann's
    // row stays the only one.
    for (const MessageParameters& bad :
         {MessageParameters{std::string("Cid"), std::string("Dan"), std::string("label_kill"), std::string(Icon), 7},
          MessageParameters{std::string("Cid"), std::string("Dan"), std::string("label_kill"), std::string(Icon), 0,
                            -1}}) {
        Send(Message::BattleMessageRequest, bad);
        EXPECT_EQ(Rows().size(), 1u);
    }
    Step();
    // Counts objects and not items: a refused message must not leave a half-made row under the
    // panel.
    EXPECT_EQ(canvas->FindChild("Feed")->ChildCount(), 1u);
    EXPECT_TRUE(log.Contains("no colour for team 7"));
    EXPECT_TRUE(log.Contains("no colour for team -1"));
}

TEST_F(BattleFeed, FourRowsNewestFirstEachGoneAfterItsLifeTime) {
    auto kill = [](const std::string& name) {
        Send(Message::BattleMessageRequest,
             {name, std::string("Bob"), std::string("label_kill"), std::string(Icon), 0});
    };
    kill("A");
    Seconds(3.0);
    // All four are sent within one frame, so their order comes from the order of sending and not
    // from the clock.
    for (const char* name : {"B", "C", "D", "E"}) kill(name);
    Step();
    // The fifth row pushed the oldest out at once.
    std::vector<std::string> names;
    for (ItemBattleChat* row : Rows()) names.push_back(Engine::UI::StripRichText(Shown(row->performerText)));
    EXPECT_EQ(names, (std::vector<std::string>{"E", "D", "C", "B"}));
    EXPECT_EQ(canvas->FindChild("Feed")->ChildCount(), 4u);
    // A's timer runs out with A already gone; the others live their own six seconds.
    Seconds(3.5);
    // About 6.5 seconds after A and 3.5 after the others. A's timer must not take one of the four
    // remaining rows with it.
    EXPECT_EQ(Rows().size(), 4u);
    Seconds(3.0);
    // The four are now about 6.5 seconds old, past their six, so both the item list and the
    // panel's children are empty.
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(canvas->FindChild("Feed")->ChildCount(), 0u);
}

} // namespace
} // namespace QorvShooterTest
