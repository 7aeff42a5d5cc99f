// The cloakroom's skin selector and the skin sets.

#include "tests/editions/shooter/ShooterFixture.h"

#include "action/match/shop/ShopEntity.h"
#include "editions/shooter/hangar/CloakSet.h"
#include "editions/shooter/hangar/SetsContainer.h"
#include "editions/shooter/hangar/SkinSelector.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace QorvShooterTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;

// The least a skin needs to be for the selector: an engine object with a name, which the title is
// expected to repeat.
class Skin : public Engine::Object {
public:
    explicit Skin(std::string name) : name(std::move(name)) {}
    std::string Name() const override { return name; }
    std::string name;
};

// Covers the cloakroom with a router but no items factory. The selector is tested through button
// clicks going out and skin messages coming in, the skin sets through a lookup in the armoury's
// database.
class Cloakroom : public ShooterFixture {
protected:
    Cloakroom() { MakeRouter(); }
};

TEST_F(Cloakroom, TheSkinSelectorStepsBothWaysAndItsTitleFollowsEachSkin) {
    Engine::SceneObject* object = UIObject("Skins", canvas);
    // The object is switched off while its parts are put together and on again once the buttons
    // and the title are bound, so the selector becomes active with its references set.
    object->SetActive(false);
    auto* next = Make<Engine::UI::Button>("Next", object);
    auto* previous = Make<Engine::UI::Button>("Previous", object);
    auto* title = Make<Engine::UI::Text>("Title", object);
    auto* selector = object->AddComponent<Qorv::UI::SkinSelector>();
    selector->nextButton = next;
    selector->previousButton = previous;
    selector->title = title;
    object->SetActive(true);
    Step();
    next->OnClick().Invoke();
    next->OnClick().Invoke();
    previous->OnClick().Invoke();
    std::vector<int> steps;
    for (const MessageParameters& p : watcher.All(Message::NextSkin)) steps.push_back(Qorv::ExtensionMethods::Get<int>(p, 0));
    // Next sends a step of 1 and previous a step of -1, in the order of the clicks. The selector
    // reports steps and not an index.
    EXPECT_EQ(steps, (std::vector<int>{1, 1, -1}));
    for (const char* skin : {"skin_desert", "skin_urban"}) {
        // The skin lives for one turn of the loop, so the title is read at once, before the object
        // goes.
        Skin picture(skin);
        Send(Message::SkinSet, MessageParameters(static_cast<Engine::Object*>(&picture)));
        EXPECT_EQ(title->GetText(), skin);
    }
}

// The set lists {12, 99, 11} and the database holds 11 and 12. The result {12, 11} keeps the order
// of the set's list rather than that of the database, and 99 leaves no null behind.
TEST_F(Cloakroom, ASkinSetFindsItsEntitiesInTheDatabaseByIdAndLeavesOutUnknownOnes) {
    AddEntity(11, Qorv::ItemShopType::ItemJacket, Qorv::ItemShopState::Priced);
    AddEntity(12, Qorv::ItemShopType::ItemJacket, Qorv::ItemShopState::Priced);
    // Made after the entities have been added, so that the set's ids can be found when the frame
    // runs.
    MakeArmoury();
    auto* set = world->CreateObject("Set")->AddComponent<Qorv::CloakSet>();
    set->elements = {12, 99, 11};
    auto* sets = world->CreateObject("Sets")->AddComponent<Qorv::SetsContainer>();
    sets->sets = {set};
    Step();
    std::vector<int32_t> ids;
    for (Qorv::ShopEntity* entity : sets->Sets().front()->ElementsSet()) ids.push_back(entity->ID());
    EXPECT_EQ(ids, (std::vector<int32_t>{12, 11}));
    EXPECT_EQ(set->SetsColor(), Engine::UI::Color(1.0f));
}

} // namespace
} // namespace QorvShooterTest
