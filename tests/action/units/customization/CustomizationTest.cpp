// Customization of toon units: slots built from the alternatives' names, next and previous that
// wrap, the stored choice of the player's own unit and the random, never stored, choice of a
// bot; the skin cycle and its stored index; and the random dresser's resource paths.

#include "tests/action/units/models/ModelsFixture.h"
#include "tests/data/QuietProfile.h"

#include "action/units/customization/Customization.h"
#include "action/units/customization/CustomizationToon.h"
#include "action/units/customization/ItemCustomizationSlot.h"
#include "data/profile/IProfile.h"
#include "data/profile/SaveParameterExtensions.h"
#include "data/profile/Saves.h"
#include "engine/IRandomSource.h"
#include "engine/ISettingsStore.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::LogLevel;
using Qorv::CustomizationSlot;
using Qorv::CustomizationToon;
using Qorv::CustomizeType;
using Qorv::Message;
using Qorv::SaveKey;

/// The action profile as far as the item slots: what is stored, and every store.
class SlotsProfile : public QorvTest::QuietProfile {
public:
    // Holds the choice per slot kind. Tests fill it before building a toon to play the part of an
    // earlier session.
    std::map<CustomizeType, int32_t> stored;
    // Keeps every call in order, even one that stores the same value again, so a test can tell a
    // repeated store from none at all.
    std::vector<std::pair<CustomizeType, int32_t>> writes;

    // A kind that was never stored reads as 0, because the map's index operator inserts a zero
    // entry.
    int32_t GetItemIdInSlot(CustomizeType type) override { return stored[type]; }
    void SetItemIdToSlot(CustomizeType type, int32_t id) override {
        stored[type] = id;
        writes.emplace_back(type, id);
    }
};

/// Random numbers a test lays out in advance (0 once they run out).
class ScriptedRandom : public Engine::IRandomSource {
public:
    // Taken from the front, so the numbers must be laid out in the order in which the code under
    // test draws them.
    std::deque<int> next;
    // A range with max not above min returns min and leaves the queue alone, while Range(0, 1)
    // still uses up a number. Values are not clamped, so a scripted number must fit the range it
    // is meant for.
    int Range(int min, int max) override {
        if (next.empty() || max <= min) return min;
        const int value = next.front();
        next.pop_front();
        return value;
    }
    // Float draws give the lower bound and never touch the queue, so they cannot shift the
    // scripted integers.
    float Range(float min, float) override { return min; }
};

class CustomizationTest : public QorvModelsTest::ModelsFixture {
protected:
    // The current settings store and random source are swapped out and remembered, and the saves
    // instance is reset, so that no choice stored by another test leaks in. The profile and UI
    // services are in the world before a test builds its first toon.
    void SetUp() override {
        previousStore = Engine::Settings::SetCurrent(nullptr);
        Qorv::Saves::ResetInstance();
        previousRandom = Engine::Random::SetSource(&random);
        profile = Create<SlotsProfile>("Profile");
        ui = Create<QorvTest::TestService>("UI", Qorv::StaticType::UI);
    }
    // The random source is a member of this fixture and is registered by pointer, so it has to be
    // replaced before the fixture is destroyed. The saves are reset again so that nothing from
    // this test outlives it.
    void TearDown() override {
        Engine::Random::SetSource(previousRandom);
        Qorv::Saves::ResetInstance();
        Engine::Settings::SetCurrent(std::move(previousStore));
    }

    // A toon model: two heads (the second shown), a body, and a skinned part that takes the skin.
    CustomizationToon* Toon(bool mine, std::vector<std::shared_ptr<Engine::Texture>> skins = {}) {
        Engine::SceneObject* model = world.CreateObject("Toon");
        // The mixed case of the head names is deliberate input: both must land in the same slot.
        // The order here is also the child order that Shown() reports.
        for (const auto& [name, shown] : {std::pair{"Head_1", false}, {"head_2", true}, {"Body", true}}) {
            Engine::SceneObject* part = world.CreateObject(name);
            part->SetParent(model);
            part->SetActive(shown);
        }
        Engine::SceneObject* skin = world.CreateObject("Skin");
        skin->SetParent(model);
        skin->AddComponent<Engine::SkinnedMeshRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>("Toon"));
        auto* toon = model->AddComponent<CustomizationToon>();
        customizationParameters(toon);
        toon->SetValues(skins, mine);
        Step();
        return toon;
    }
    // The order of the kinds is the order of Slots(): the head slot at 0 and the body slot at 1.
    static void customizationParameters(CustomizationToon* toon) {
        toon->customizationParameters = {CustomizeType::Head, CustomizeType::Body};
    }
    // The texture's name is the file name without folder and extension, so index 2 is compared as
    // "skin2".
    static std::vector<std::shared_ptr<Engine::Texture>> Skins(int count) {
        std::vector<std::shared_ptr<Engine::Texture>> out;
        for (int i = 0; i < count; ++i) out.push_back(std::make_shared<Engine::Texture>("Skins/skin" + std::to_string(i) + ".png"));
        return out;
    }
    // Lists the active children in child order under the objects' own names, such as "Head_1",
    // whereas the slot items carry lower-case names.
    static std::vector<std::string> Shown(const CustomizationToon& toon) {
        std::vector<std::string> out;
        for (Engine::SceneObject* child : toon.Owner()->Children())
            if (child->ActiveSelf()) out.push_back(child->Name());
        return out;
    }
    // Gives an empty string when the material has no texture, so a missing skin fails a comparison
    // instead of crashing.
    std::string SkinShown(CustomizationToon& toon) {
        const auto texture = toon.Materials().at(0)->MainTexture();
        return texture ? texture->Name() : std::string();
    }

    // Where the skin index is stored.
    static std::string SkinKey() { return "_" + std::string(ToString(SaveKey::Skin)); }

    std::unique_ptr<Engine::ISettingsStore> previousStore;
    Engine::IRandomSource* previousRandom = nullptr;
    ScriptedRandom random;
    SlotsProfile* profile = nullptr;
    QorvTest::TestService* ui = nullptr;
};

TEST_F(CustomizationTest, ChildrenAreGroupedIntoSlotsByTheKindsInTheirNames) {
    // Index 1 is the second head, the one the model already shows.
    profile->stored[CustomizeType::Head] = 1;
    CustomizationToon* toon = Toon(true, Skins(1));
    ASSERT_EQ(toon->Slots().size(), 2u);
    const CustomizationSlot& head = *toon->Slots()[0];
    EXPECT_EQ(head.Parameter(), CustomizeType::Head);
    ASSERT_EQ(head.Items().size(), 2u);
    // Item names are the object names in lower case, so "Head_1" becomes "head_1" and letter case
    // does not split a slot.
    EXPECT_EQ(head.Items()[0]->Name(), "head_1");
    EXPECT_EQ(head.Items()[1]->Name(), "head_2");
    EXPECT_EQ(toon->Slots()[1]->Items().size(), 1u);
    EXPECT_EQ(toon->Slots()[1]->Items()[0]->Name(), "body");
    // The dictionary and the list lead to the same slot object, so a change made through one is
    // seen through the other.
    EXPECT_EQ(toon->DictionarySlots().at(CustomizeType::Body), toon->Slots()[1].get());
    // The slots went to the UI for the equipment screen.
    ASSERT_EQ(ui->received.size(), 2u); // the skin, then the slots
    EXPECT_EQ(ui->received[1].message, Message::ItemsInited);
    const auto slots = Qorv::ExtensionMethods::Get<std::vector<Qorv::ICustomizationSlot*>>(ui->received[1].parameters, 0);
    EXPECT_EQ(slots.size(), 2u);
}

TEST_F(CustomizationTest, NextWrapsAtBothEndsAndTheOwnUnitStoresEachChange) {
    profile->stored[CustomizeType::Head] = 1;
    CustomizationToon* toon = Toon(true, Skins(1));
    CustomizationSlot& head = *toon->DictionarySlots().at(CustomizeType::Head);
    EXPECT_EQ(head.CurrentIndex(), 1) << "the stored choice";
    EXPECT_EQ(Shown(*toon), (std::vector<std::string>{"head_2", "Body", "Skin"}));
    // Drops whatever was stored while the toon was dressed, so that the first check in the loop
    // can only be met by a store made by Next.
    profile->writes.clear();
    struct Row {
        int direction;
        int index;
        const char* shown;
    };
    // With two heads and a start at 1, a step of +1 gives 2, which wraps to 0. Then -1 gives -1,
    // which wraps to 1, and the last two rows go back through 0 and wrap again.
    for (const Row& row : {Row{1, 0, "Head_1"}, Row{-1, 1, "head_2"}, Row{-1, 0, "Head_1"}, Row{-1, 1, "head_2"}}) {
        head.Next(row.direction);
        EXPECT_EQ(head.CurrentIndex(), row.index);
        // The heads come before the body among the children, so the first shown name is the chosen
        // head.
        EXPECT_EQ(Shown(*toon).front(), row.shown);
        ASSERT_FALSE(profile->writes.empty());
        EXPECT_EQ(profile->writes.back(), (std::pair{CustomizeType::Head, row.index}));
    }
    EXPECT_TRUE(log.Contains("Head set item 0", LogLevel::Info));
    // The current index again: nothing shown, nothing stored.
    const size_t writes = profile->writes.size();
    head.Set(1);
    EXPECT_EQ(profile->writes.size(), writes);
    EXPECT_EQ(Shown(*toon), (std::vector<std::string>{"head_2", "Body", "Skin"}));
}

TEST_F(CustomizationTest, ABotIsDressedAtRandomAndNothingOfItIsStored) {
    // The body has one item but still uses up a number. Without the middle 0 the body would take
    // the 2, and the skin would find the queue empty and come out as 0.
    random.next = {0, 0, 2}; // head 0, body 0, skin 2
    CustomizationToon* toon = Toon(false, Skins(3));
    EXPECT_EQ(toon->DictionarySlots().at(CustomizeType::Head)->CurrentIndex(), 0);
    EXPECT_EQ(Shown(*toon), (std::vector<std::string>{"Head_1", "Body", "Skin"}));
    EXPECT_EQ(SkinShown(*toon), "skin2");
    // Stepping a bot's slot and skin by hand must not store anything either, not just the random
    // dressing.
    toon->DictionarySlots().at(CustomizeType::Head)->Next(1);
    toon->NextSkin(1);
    EXPECT_TRUE(profile->writes.empty());
    EXPECT_FALSE(Engine::Settings::Current().HasKey(SkinKey()));
}

TEST_F(CustomizationTest, TheSkinCycleStartsBeforeTheFirstSkinAndTheOwnUnitStoresIt) {
    // Valid skin indices are 0 to 4 here, so 5 is the first one past the end, as can happen when
    // fewer skins are on offer than when it was stored. The unit falls back to skin 0 and the
    // stored value is corrected to 0 as well.
    Qorv::ExtensionMethods::Set(SaveKey::Skin, 5);
    CustomizationToon* toon = Toon(true, Skins(5));
    EXPECT_EQ(SkinShown(*toon), "skin0") << "a stored 5 of 5 skins shows skin 0";
    EXPECT_EQ(Qorv::ExtensionMethods::Get(SaveKey::Skin, -1), 0);
    EXPECT_TRUE(log.Contains("Toon - set skins: 5", LogLevel::Info));

    // Showing the stored skin leaves the cycle's own index at -1, which is why one step back lands
    // on the last skin and not on a neighbour of skin 0.
    toon->NextSkin(-1); // from -1 to -2, wrapped to the last
    EXPECT_EQ(SkinShown(*toon), "skin4");
    EXPECT_EQ(Qorv::ExtensionMethods::Get(SaveKey::Skin, -1), 4);
    EXPECT_TRUE(Engine::Settings::Current().HasKey(SkinKey()));
    // The message takes the same path as a direct call: from 4 one step forward gives 5, which
    // wraps to 0, and the UI is told last.
    toon->Reaction(Message::NextSkin, {1});
    EXPECT_EQ(SkinShown(*toon), "skin0");
    EXPECT_EQ(ui->received.back().message, Message::SkinSet);

    // A later unit reads the stored skin.
    Qorv::ExtensionMethods::Set(SaveKey::Skin, 3);
    CustomizationToon* next = Toon(true, Skins(5));
    EXPECT_EQ(SkinShown(*next), "skin3");
    // The shown skin and the cycle index are separate: skin 3 is on the unit while the index is
    // still -1, so the next step forward gives skin 0 and not skin 4.
    EXPECT_EQ(next->CurrentSkin(), -1);
    next->NextSkin(1);
    EXPECT_EQ(SkinShown(*next), "skin0");
}

TEST_F(CustomizationTest, TheEquipmentRowStepsItsSlotAndShowsTheItem) {
    // Nothing is stored for the head, so the toon starts at index 0 and the row first shows
    // "head_1".
    CustomizationToon* toon = Toon(true, Skins(1));
    Engine::SceneObject* row = world.CreateObject("Row");
    auto* item = row->AddComponent<Qorv::ItemCustomizationSlot>();
    item->currentItem = world.CreateObject("Label")->AddComponent<Engine::UI::Text>();
    item->nextButton = world.CreateObject("Next")->AddComponent<Engine::UI::Button>();
    item->previousButton = world.CreateObject("Previous")->AddComponent<Engine::UI::Button>();
    CustomizationSlot* head = toon->DictionarySlots().at(CustomizeType::Head);
    item->Initialize({static_cast<Qorv::ICustomizationSlot*>(head)});
    EXPECT_EQ(item->currentItem->GetText(), "head_1");
    item->nextButton->OnClick().Invoke();
    EXPECT_EQ(item->currentItem->GetText(), "head_2");
    item->nextButton->OnClick().Invoke();
    EXPECT_EQ(item->currentItem->GetText(), "head_1");
    item->previousButton->OnClick().Invoke();
    EXPECT_EQ(item->currentItem->GetText(), "head_2");
    EXPECT_EQ(profile->writes.back(), (std::pair{CustomizeType::Head, 1}));
    // The unit gone: the row holds no slot any more and its buttons do nothing.
    world.DestroyImmediate(toon->Owner());
    EXPECT_EQ(item->Slot(), nullptr);
    item->nextButton->OnClick().Invoke();
    EXPECT_EQ(item->currentItem->GetText(), "head_2");
}

TEST_F(CustomizationTest, SlotsAndSkinsThatAreMissingAreReported) {
    // A slot without items reports the step as an error and has a null current item, so callers
    // must check for null.
    CustomizationSlot empty(CustomizeType::Legs, true);
    empty.Next(1);
    EXPECT_TRUE(log.Contains("Items count with parameter Legs is 0!", LogLevel::Error));
    EXPECT_EQ(empty.CurrentItem(), nullptr);

    auto* bare = world.CreateObject("Bare")->AddComponent<CustomizationToon>();
    // Setting a skin before any list was given and giving an empty list are two different cases,
    // each with its own message.
    bare->SetSkin(0);
    EXPECT_TRUE(log.Contains("Bare - Skins is Null!", LogLevel::Error));
    bare->SetValues({}, true);
    EXPECT_TRUE(log.Contains("Bare - Skins count is 0!", LogLevel::Error));
    EXPECT_TRUE(profile->writes.empty());
}

TEST_F(CustomizationTest, TheRandomDresserNamesItsNumberedResources) {
    Engine::SceneObject* unit = world.CreateObject("Dressed");
    // The unit stays inactive while it is put together, so the dresser does not run before its
    // skin list and the scripted numbers are ready.
    unit->SetActive(false);
    auto* skin = unit->AddComponent<Engine::SkinnedMeshRenderer>();
    auto* dresser = unit->AddComponent<Qorv::Customization>();
    Qorv::CustomizeSkin head;
    head.skin = skin;
    head.meshVariants = 4;
    dresser->skin = {head};
    // The material is drawn first and the mesh second, and both count from one in the file names:
    // 6 gives material 7 and 2 gives mesh 3. The mesh path pads its number to "03", while the
    // material path joins the plain mesh and material numbers as "3_7".
    random.next = {6, 2}; // material 7, mesh 3
    unit->SetActive(true);
    Step();
    // No such files here: each load names its path, and the skin is left without them.
    EXPECT_TRUE(log.Contains("Custom/Meshes/head_03", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Custom/Materials/head3_7", LogLevel::Error));
    EXPECT_EQ(skin->SharedMesh(), nullptr);
}

} // namespace
