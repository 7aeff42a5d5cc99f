/*
 * Exercises the factory that turns an item kind into a copy of its template, placed under a parent
 * and initialized with message parameters. The kind selects a path, the template is loaded and
 * copied, and the copy's item component is looked up before it receives its parameters; a failure
 * along the way gives null and an error line. Later tests cover the rule for the single current
 * factory and the route through a resources loader.
 */
#include "tests/ui/UIControlsFixture.h"

#include "core/types/Page.h"
#include "engine/ui/RectTransform.h"
#include "ui/items/ItemSetting.h"
#include "ui/items/ItemWaiting.h"
#include "ui/items/ItemsFactory.h"

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

class ItemsFactoryTest : public UIControlsTest {
protected:
    /// Objects named name anywhere in the world, destroyed ones left out.
    size_t Count(const std::string& name) {
        size_t n = 0;
        // A std::function rather than auto, because the lambda has to call itself by name to go
        // down into the children.
        std::function<void(const std::vector<SceneObject*>&)> walk = [&](const std::vector<SceneObject*>& list) {
            for (SceneObject* o : list) {
                // Adds 1 or 0. The check for pending destruction matters because such an object
                // can still be listed in the world.
                n += o->Name() == name && !o->IsDestroying();
                walk(o->Children());
            }
        };
        walk(world.Roots());
        return n;
    }
};

TEST_F(ItemsFactoryTest, AnItemIsMadeUnderItsParentFromTheTemplateOfItsKindAndGivenTheParameters) {
    SceneObject* list = CreateUIObject(world, "List", MakeCanvas());
    // The offset makes a wrong attachment visible: a copy that kept its world place would not read
    // (10, -20) relative to a parent moved by (300, 200).
    Engine::UI::RectTransform::Of(list)->SetAnchoredPosition({300.0f, 200.0f});
    IUIItem* item = ExtensionMethods::Create(UIItemType::ItemHeader, list,
                                             MessageParameters(std::string("headers.ships"), Page::Shop));
    auto* header = dynamic_cast<RecordingItem*>(item);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Owner()->Parent(), list);
    // The template's own layout is kept, not its place in the world.
    EXPECT_EQ(Engine::UI::RectTransform::Of(header->Owner())->AnchoredPosition(), glm::vec2(10.0f, -20.0f));
    ASSERT_EQ(header->received.size(), 1u);
    const MessageParameters& given = header->received[0];
    ASSERT_EQ(given.Size(), 2u);
    EXPECT_EQ(ExtensionMethods::Get<std::string>(given, 0), "headers.ships");
    // The index counts only values of the requested type, so the Page is number 0 even though it
    // is second in the list.
    EXPECT_EQ(ExtensionMethods::Get<Page>(given, 0), Page::Shop);
    // Its creation hook ran before Initialize.
    EXPECT_TRUE(header->createdBeforeInitialize);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ItemsFactoryTest, EachItemKindHasItsTemplateOrItsErrorLine) {
    struct Case {
        UIItemType type;
        bool made;
        const char* error;
    };
    // The two kinds of failure have different lines: ItemMap has no template, while ItemTip has
    // one that carries no item component. A value without a name appears in the path as its
    // number, here 555.
    const Case cases[] = {
        {UIItemType::ItemHeader, true, nullptr},
        {UIItemType::ItemWaiting, true, nullptr},
        {UIItemType::ItemMap, false, "ItemsFactory: Path 'UI/Items/ItemType/ItemMap' is not found"},
        {UIItemType::ItemTip, false, "ItemsFactory: Type of 'IItems' in path 'UI/Items/ItemType/ItemTip' is not found"},
        {static_cast<UIItemType>(555), false, "ItemsFactory: Path 'UI/Items/ItemType/555' is not found"},
    };
    SceneObject* list = CreateUIObject(world, "List");
    for (const Case& c : cases) {
        // Emptied for each kind, so that an error from an earlier case can neither satisfy nor
        // spoil the checks of this one.
        log.Clear();
        IUIItem* item = ExtensionMethods::Create(c.type, list, MessageParameters());
        EXPECT_EQ(item != nullptr, c.made) << ToString(c.type);
        if (item) {
            EXPECT_EQ(item->ItemType(), c.type);
        }
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error, LogLevel::Error)) << c.error;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u) << ToString(c.type);
        }
    }
    // The copy without an item does not stay in the scene.
    Step();
    EXPECT_EQ(Count("ItemTip"), 0u);
    // Five kinds were asked for, but only the header and the waiting item remain as children.
    EXPECT_EQ(list->ChildCount(), 2u);
}

TEST_F(ItemsFactoryTest, TheTypedFormRefusesAnItemOfAnotherClass) {
    SceneObject* list = CreateUIObject(world, "List");
    EXPECT_NE(ExtensionMethods::Create<ItemWaiting>(UIItemType::ItemWaiting, list, MessageParameters()), nullptr);
    // The template exists and has an item, but of the wrong class. The copy is therefore made
    // first and then destroyed, and the caller gets null.
    EXPECT_EQ(ExtensionMethods::Create<ItemSetting>(UIItemType::ItemWaiting, list, MessageParameters()), nullptr);
    EXPECT_TRUE(log.Contains("ItemsFactory: the item 'ItemWaiting' is a ItemWaiting, not a ItemSetting; it is destroyed",
                             LogLevel::Error));
    Step();
    // Two copies were made under the list; after the step only the one with the matching class is
    // left.
    EXPECT_EQ(list->ChildCount(), 1u);
}

TEST_F(ItemsFactoryTest, OptionControlsComeFromTheirFixedFolderAndItemsFollowPathToItems) {
    ItemsFactory* factory = ItemsFactory::Instance();
    ASSERT_NE(factory, nullptr);
    auto* option = factory->Create<RecordingItem>(OptionElement::Toggle, nullptr, MessageParameters(7));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->Owner()->Name(), "OptionToggle");
    // The path is read on each call, so changing it affects the next item without a new factory:
    // ItemHeader now gives the copy named OtherHeader.
    factory->pathToItems = "UI/Other";
    auto* header = factory->Create<RecordingItem>(UIItemType::ItemHeader, nullptr, MessageParameters());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Owner()->Name(), "OtherHeader");
    // The option folder does not follow pathToItems.
    EXPECT_NE(factory->Create(OptionElement::Toggle, nullptr, MessageParameters()), nullptr);
    EXPECT_EQ(factory->Create(OptionElement::Slider, nullptr, MessageParameters()), nullptr);
    EXPECT_TRUE(log.Contains("Path 'UI/Items/OptionElement/Slider' is not found", LogLevel::Error));
}

TEST_F(ItemsFactoryTest, ThereIsOneFactoryTheLastOneCreated) {
    // Asking for the instance creates the factory when there is none, on an object that survives a
    // scene load. The repeated call below must return the same one.
    ItemsFactory* made = ItemsFactory::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner()->Name(), "ItemsFactory");
    EXPECT_TRUE(made->Owner()->SurvivesSceneLoad());
    EXPECT_EQ(ItemsFactory::Instance(), made);

    // A factory added by hand takes over as the instance as soon as it is created, even though the
    // earlier one still exists.
    auto* second = world.CreateObject("SceneFactory")->AddComponent<ItemsFactory>();
    EXPECT_EQ(ItemsFactory::Instance(), second);
    // Destroying the older one leaves the instance alone.
    world.DestroyImmediate(made->Owner());
    EXPECT_EQ(ItemsFactory::Instance(), second);
    // With the current factory gone, the next request has to build a fresh one instead of
    // returning the destroyed pointer.
    world.DestroyImmediate(second->Owner());
    ItemsFactory* again = ItemsFactory::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Owner()->Name(), "ItemsFactory");
}

TEST_F(ItemsFactoryTest, TemplatesGoThroughTheResourcesLoaderWhenThereIsOne) {
    // Puts a loader in place that records the paths it is asked for, so the route taken by the
    // factory can be seen.
    PictureLoader& loader = Loader();
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(ExtensionMethods::Create(UIItemType::ItemWaiting, nullptr, MessageParameters()), nullptr);
    // The factory asks the loader for every item, three times here, yet the loader holds a single
    // asset: repeated requests share one template.
    EXPECT_EQ(loader.asked, std::vector<std::string>(3, "UI/Items/ItemType/ItemWaiting"));
    EXPECT_EQ(loader.assets.size(), 1u);
}

} // namespace QorvUiTest
