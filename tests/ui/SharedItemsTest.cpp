/*
 * Builds list items from the templates under assets and checks what a player would see: texts,
 * pictures, colours, positions and sibling order. A test passes an item type and its parameters to
 * Make, which creates the item as a child of the shared list. The first parameters select the
 * content and usually the index, and the test then reads the finished objects by path. The
 * resource tests add a reference table and matching player records, then change a record or press
 * a button and watch the counter react. The asset root, the localization and the list have to be
 * in place before the first item is made.
 */
#include "tests/ui/UIControlsFixture.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/ILocalization.h"
#include "core/types/Page.h"
#include "data/player/DataMember.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/reference/ReferenceResources.h"
#include "data/settings/Clamper.h"
#include "data/settings/SettingName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/data/DataFixture.h"
#include "ui/items/ItemResource.h"
#include "ui/items/ItemSetting.h"
#include "ui/items/ItemTop.h"
#include "ui/items/ItemUnit.h"
#include "ui/items/ItemWaiting.h"
#include "ui/items/ItemsFactory.h"

#include <memory>
#include "tests/support/SourceDir.h"

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

namespace {

/// Translates every key to "T:" + the key.
class MarkingLocalization : public StaticBehaviour, public ILocalization {
public:
    // The return type is spelled with Qorv:: because inside this class the plain name StaticType
    // means the method.
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Localization; }
    // Succeeds for any key, so the prefix shows which labels went through localization:
    // "T:settings.music" was translated, while "On" was shown as it came.
    bool TryLocalize(std::string_view key, std::string& value) override {
        value = "T:" + std::string(key);
        return true;
    }
    std::vector<SystemLanguage> GetAvailableLanguages() override { return {}; }
    void SetSystemLanguage(SystemLanguage) override {}
};

// A wrong path is reported without stopping the test, and the empty string returned then fails the
// caller's comparison too. An object that is found must carry a Text, because the component is
// used without a check.
std::string TextOf(SceneObject* root, const std::string& path) {
    SceneObject* object = root->Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<Engine::UI::Text>()->GetText() : std::string();
}

// Neither the object nor its Image is checked for null, so a caller passes an object known to have
// a picture.
std::string PictureOf(SceneObject* object) { return object->GetComponent<Engine::UI::Image>()->GetSprite().path; }

} // namespace

/// The shared items as the shipped templates build them.
class SharedItemsTest : public UIControlsTest {
protected:
    void SetUp() override {
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        world.CreateObject("Localization")->AddComponent<MarkingLocalization>();
        Loader();
        list = CreateUIObject(world, "List", MakeCanvas());
    }
    // An error in the log fails the test that caused it. A test that provokes one on purpose has
    // to check it and clear the log before it ends.
    void TearDown() override { EXPECT_EQ(log.Count(LogLevel::Error), 0u); }

    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
    // that returns one. The result may therefore be null, and each test asserts on it before use.
    template <class T>
    T* Make(UIItemType type, const MessageParameters& parameters) {
        T* item = ExtensionMethods::Create<T>(type, list, parameters);
        EXPECT_NE(item, nullptr) << ToString(type);
        return item;
    }

    SceneObject* list = nullptr;
};

TEST_F(SharedItemsTest, ASettingRowShowsAKeyAndValueOrASetting) {
    // The leading 2 is the row's index: rows stack downwards, so this one is expected two heights
    // below the top. The key is translated and the value is shown as given.
    auto* text = Make<ItemSetting>(UIItemType::ItemSetting,
                                   MessageParameters(2, std::string("settings.music"), std::string("On")));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(TextOf(text->Owner(), "Key"), "T:settings.music");
    EXPECT_EQ(TextOf(text->Owner(), "Value"), "On");
    // With a height of zero the expected position would be the origin whatever the index, so the
    // next check would prove nothing.
    ASSERT_GT(text->Height(), 0.0f);
    EXPECT_EQ(Engine::UI::RectTransform::Of(text->Owner())->AnchoredPosition(), glm::vec2(0.0f, -2.0f * text->Height()));

    const Clamper speed(0.0f, 10.0f, 20.0f);
    // The same item type also accepts a setting with its Clamper. The expected value comes from
    // the Clamper's own ToString, so this test does not fix the number format.
    auto* setting = Make<ItemSetting>(UIItemType::ItemSetting, MessageParameters(1, SettingName::Speed, speed));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(TextOf(setting->Owner(), "Key"), "T:iSpeed");
    EXPECT_EQ(TextOf(setting->Owner(), "Value"), speed.ToString(SettingName::Speed));
    EXPECT_EQ(setting->ItemType(), UIItemType::ItemSetting);
}

TEST_F(SharedItemsTest, AUnitIconShowsItsNameAndPictureInARow) {
    // Icons run to the right with a gap of 12 between them: at index 3 and a width of 100, x would
    // be 3 * (100 + 12) = 336.
    auto* unit = Make<ItemUnit>(UIItemType::ItemUnit,
                                MessageParameters(3, std::string("units.tank"), std::string("tank")));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(TextOf(unit->Owner(), "Title"), "T:units.tank");
    EXPECT_EQ(PictureOf(unit->Owner()->FindChild("Icon")), "Textures/Units/tank");
    EXPECT_EQ(Engine::UI::RectTransform::Of(unit->Owner())->AnchoredPosition(),
              glm::vec2(3.0f * (unit->Width() + 12.0f), 0.0f));
    // A picture the loader does not have leaves the icon as it is.
    Loader().missing.insert("Textures/Units/ghost");
    // Initializing the same item again replaces the title even though the picture cannot be found,
    // so the two are updated independently.
    unit->Initialize(MessageParameters(0, std::string("units.ghost"), std::string("ghost")));
    EXPECT_EQ(PictureOf(unit->Owner()->FindChild("Icon")), "Textures/Units/tank");
    EXPECT_EQ(TextOf(unit->Owner(), "Title"), "T:units.ghost");

    auto* waiting = Make<ItemWaiting>(UIItemType::ItemWaiting, MessageParameters(5));
    ASSERT_NE(waiting, nullptr);
    waiting->DestroySelf();
    // The count is read after a frame, so the destroyed item has time to leave the list. The unit
    // icon made earlier is the one child that remains.
    Step();
    EXPECT_EQ(list->ChildCount(), 1u);
}

TEST_F(SharedItemsTest, LeaderboardRowsShowPlaceMedalNickAndTheirOwnLook) {
    struct Case {
        // Counted from zero, while the text shows it from one: place 3 reads "4".
        int64_t place;
        bool me;
        std::string nick;
        // Shown for the player's own row and only when it is not zero. Bob's 9 is hidden because
        // the row is not the player's, and Cid's 0 is hidden although it is.
        int64_t delta;
        const char* position;
        bool placeShown;
        bool deltaShown;
        // An empty nick falls back to "Player_" and the player id, here "p3". Angle brackets are
        // escaped, so a nick cannot act as text markup.
        std::string nickShown;
    };
    // The places are deliberately out of order, 3, 0, 5, 1, 2, so the order check after the loop
    // cannot pass by creation order alone.
    const Case cases[] = {
        {3, false, "", 0, "4", true, false, "Player_p3"},
        {0, false, "Ann", 0, "1", false, false, "Ann"},
        {5, true, "<b>Me</b>", 5, "6", true, true, "&lt;b&gt;Me&lt;/b&gt;"},
        {1, false, "Bob", 9, "2", false, false, "Bob"},
        {2, true, "Cid", 0, "3", false, false, "Cid"},
    };
    // Rows are given plain pointers to their members and are asked for them again after the loop,
    // so the members have to live until the end of the test.
    std::vector<std::unique_ptr<DataMember>> members;
    for (const Case& c : cases) {
        auto member = std::make_unique<DataMember>();
        member->SetPlace(c.place);
        member->SetIsMe(c.me);
        member->SetNick(c.nick);
        member->SetPlayerId("p" + std::to_string(c.place));
        member->SetScore(1234.0 * static_cast<double>(c.place + 1));
        auto* row = Make<ItemTop>(UIItemType::ItemTop, MessageParameters(member.get(), c.delta));
        ASSERT_NE(row, nullptr);
        SceneObject* o = row->Owner();
        const std::string what = "place " + std::to_string(c.place);
        EXPECT_EQ(TextOf(o, "Medal/Place"), c.position) << what;
        EXPECT_EQ(o->Find("Medal/Place")->ActiveSelf(), c.placeShown) << what;
        // The first three places get a medal whoever holds them, as Cid's own row at place 2 does.
        // From place 3 on, the picture depends on whether the row is the player's.
        const Engine::UI::Sprite* medal = c.place == 0   ? &row->goldMedal
                                          : c.place == 1 ? &row->silverMedal
                                          : c.place == 2 ? &row->bronzeMedal
                                          : c.me         ? &row->backPlaceMy
                                                         : &row->backPlaceOther;
        EXPECT_EQ(PictureOf(o->FindChild("Medal")), medal->path) << what;
        EXPECT_EQ(o->FindChild("Delta")->ActiveSelf(), c.deltaShown) << what;
        if (c.deltaShown) {
            EXPECT_EQ(TextOf(o, "Delta/DeltaText"), std::to_string(c.delta));
        }
        EXPECT_EQ(TextOf(o, "Nick"), c.nickShown) << what;
        EXPECT_EQ(o->FindChild("Nick")->GetComponent<Engine::UI::Text>()->GetColor(),
                  c.me ? row->colorNameMy : row->colorNameOther)
            << what;
        EXPECT_EQ(PictureOf(o), (c.me ? row->backItemMy : row->backItemOther).path) << what;
        EXPECT_EQ(o->FindChild("AvatarBack")->GetComponent<Engine::UI::Image>()->GetColor(),
                  c.me ? row->colorBackAvaMy : row->colorBackAvaOther)
            << what;
        EXPECT_EQ(TextOf(o, "ScoreBack/Score"), ExtensionMethods::ToFormatNumber(member->Score())) << what;
        // Moving the unique_ptr leaves the DataMember at its address, so the pointer held by the
        // row stays valid. It comes last because the checks above still use member.
        members.push_back(std::move(member));
    }
    // Rows stand in the order of their places.
    std::vector<int64_t> order;
    for (SceneObject* child : list->Children()) order.push_back(child->GetComponent<ItemTop>()->DataMember()->Place());
    EXPECT_EQ(order, (std::vector<int64_t>{0, 1, 2, 3, 5}));

    // Rows are not moved.
    list->Child(0)->GetComponent<ItemTop>()->Move(4);
    // Exactly one error is expected from Move. The log is cleared afterwards, or TearDown would
    // fail the test for it.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("[ItemTop] ItemTop: Move is not implemented", LogLevel::Error));
    log.Clear();
}

// Gives gold and gems a reference entry and a player record under the same id. Only gems names a
// page, which is what separates the two counters in the click test.
class ResourceCounterTest : public SharedItemsTest {
protected:
    void SetUp() override {
        SharedItemsTest::SetUp();
        designer = QorvDataTest::Designer<ReferenceResources>(QorvDataTest::Dict(R"({"items": [
            {"id": "resources.gold", "type": 1, "icon": "Icons/gold", "itemType": 102},
            {"id": "resources.gems", "type": 1, "icon": "Icons/gems", "itemType": 102, "pageOnClick": 102}]})"));
        // The container receives a plain pointer here, and the profile receives the address of a
        // fixture member. Both objects are fixture fields so that they last through the test.
        Container().collections[ReferenceType::Resources] = designer.get();
        Profile().collections[ReferenceType::Resources] = &resources;
        gold = QorvPriceTest::AddRecord<DataResource>(resources, "resources.gold");
        gems = QorvPriceTest::AddRecord<DataResource>(resources, "resources.gems");
        gold->SetValue(250.0);
        gems->SetValue(12.0);
    }

    std::shared_ptr<ReferenceResources> designer;
    DataResources resources;
    DataResource* gold = nullptr;
    DataResource* gems = nullptr;
};

TEST_F(ResourceCounterTest, ACounterFollowsItsResource) {
    // Takes the first place in the list. A counter that was merely appended would get sibling
    // index 1, so the 0 expected below shows that it moved to the index it was given.
    CreateUIObject(world, "Before", list);
    auto* counter = Make<ItemResource>(UIItemType::ItemResource, MessageParameters(gold, 0));
    ASSERT_NE(counter, nullptr);
    SceneObject* o = counter->Owner();
    EXPECT_EQ(o->Name(), "ItemResource [resources.gold]");
    EXPECT_EQ(o->SiblingIndex(), 0);
    EXPECT_EQ(TextOf(o, "Value"), ExtensionMethods::ToFormatNumber(250.0));
    EXPECT_EQ(PictureOf(o->FindChild("Icon")), "Icons/gold");
    // The new value appears without a Step or a second Initialize, so the counter reacts to the
    // change of the record itself.
    gold->Set(1500.0);
    EXPECT_EQ(TextOf(o, "Value"), ExtensionMethods::ToFormatNumber(1500.0));
    // The call has no effect: the counter keeps the ID 0.
    counter->SetID(4);
    EXPECT_EQ(counter->ID(), 0);

    // Reused for another resource, it no longer follows the first.
    counter->Initialize(MessageParameters(gems, 1));
    EXPECT_EQ(o->Name(), "ItemResource [resources.gems]");
    EXPECT_EQ(o->SiblingIndex(), 1);
    // A counter still following gold would now show 7 instead of the 12 of gems.
    gold->Set(7.0);
    EXPECT_EQ(TextOf(o, "Value"), ExtensionMethods::ToFormatNumber(12.0));
}

TEST_F(ResourceCounterTest, ACounterOpensItsPageOnlyWhenItsResourceNamesOne) {
    Step();
    Sounds();
    auto* plain = Make<ItemResource>(UIItemType::ItemResource, MessageParameters(gold, 0));
    auto* shop = Make<ItemResource>(UIItemType::ItemResource, MessageParameters(gems, 1));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(shop, nullptr);
    // Shared by both handlers, so it reads 1 after the first press and 2 after the second.
    int clicks = 0;
    plain->SetOnClick([&] { ++clicks; });
    shop->SetOnClick([&] { ++clicks; });
    Step(); // their start: the buttons are listened to
    Heard();

    EXPECT_FALSE(plain->Owner()->FindChild("Add")->ActiveSelf());
    EXPECT_TRUE(shop->Owner()->FindChild("Add")->ActiveSelf());
    // A counter without a page still runs its click handler, but it requests no page and plays no
    // sound.
    plain->buttonMain->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(SoundIds().empty());

    // This press runs the handler as well, and also sends a single page request and plays one
    // sound.
    shop->button->Press();
    EXPECT_EQ(clicks, 2);
    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].message, Message::RequestPage);
    EXPECT_EQ(heard[0].parameters.Size(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<Page>(heard[0].parameters, 0), Page::Shop);
    EXPECT_EQ(SoundIds(), std::vector<int>{11});
}

} // namespace QorvUiTest
