/*
 * Puts small stub services into the keyed service registry and checks what lookups return as
 * services come, replace one another and go. Most stubs are StaticBehaviours: Create registers
 * them under the key that StaticType() returns, and destroying their owner object, followed by a
 * Step, clears that key. Pattern is a plain object and is registered and removed by hand. Later
 * tests read services through cached getters, which have to stay right when the cached service is
 * destroyed. The log and the subscriber lists show the side effects that a lookup's result does
 * not.
 */
#include "tests/core/CoreFixture.h"

#include "core/components/DontDestroyScript.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IProfileCommon.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/contracts/IUI.h"
#include "core/contracts/IVibrationSystem.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticContainer.h"
#include "core/registry/StaticPattern.h"

#include <memory>
#include <optional>

using namespace Qorv;
using QorvTest::BusWatcher;
using QorvTest::CoreFixture;
using QorvTest::TestService;

namespace {

/// A service that does not say which key it is.
class UnkeyedService : public StaticBehaviour {};

// Registers under UI and also implements IUI, so the typed lookup Instance<IUI> succeeds on it,
// whereas a TestService under the same key fails that lookup.
class TestUI : public StaticBehaviour, public IUI {
public:
    // The return type is qualified because, inside the class, the method's own name StaticType
    // hides the type of that name.
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
    float K() const override { return 1.0f; }
};

class TestProfile : public StaticBehaviour, public IProfileCommon {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
    // The fixed 7 lets a test show that a call made through Payer() lands on this object.
    int64_t GetDependence(ReferenceType, const std::string&) override { return 7; }
    Engine::Object* GetDatas(ReferenceType) override { return nullptr; }
    void Deserealize(const Engine::ValueDict&) override {}
    Engine::ValueDict Serialize() override { return {}; }
    std::string GetJSON() override { return "{}"; }
    Engine::ValueDict GetJSONValues() override { return {}; }
};

class TestLoader : public StaticBehaviour, public IResourcesLoader {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ResourcesLoader; }
    Engine::Object* LoadAsset(std::string_view, const std::type_info&) override { return nullptr; }
};

class TestVibration : public StaticBehaviour, public IVibrationSystem {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::VibrationSystem; }
};

/// A scene behaviour that reads the cached getters.
class Reader : public SceneBehaviourBase {};

/// A reader service: the service base's own cached getters.
class ReaderService : public StaticBehaviour {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Tips; }
};

// Takes its key at construction, so one class can stand under whichever key a test needs. The
// tests register it with SaveInstance because no scene object creates or destroys it.
class Pattern : public StaticPattern {
public:
    explicit Pattern(Qorv::StaticType type) : type(type) {}
    Qorv::StaticType StaticType() const override { return type; }

private:
    Qorv::StaticType type;
};

} // namespace

// Adds nothing to CoreFixture; world, log, Create and Step come from there, and the class just
// gives these tests their own suite name.
class RegistryTest : public CoreFixture {};

TEST_F(RegistryTest, SetAndGetByKey) {
    // Removing a key that has no entry changes nothing.
    StaticContainer::Set(StaticType::Server, nullptr);
    EXPECT_EQ(StaticContainer::Get(StaticType::Server), nullptr);
    EXPECT_FALSE(ExtensionsBase::Exists(StaticType::Server));

    // Create has registered the service by the time it returns: the lookups below succeed without
    // a Step.
    auto* a = Create<TestService>("A", StaticType::Sounds);
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::Sounds), a);
    EXPECT_TRUE(ExtensionsBase::Exists(StaticType::Sounds));
    // Keys that nothing registers stay absent.
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::Master), nullptr);
    EXPECT_FALSE(ExtensionsBase::Exists(StaticType::Master));
}

TEST_F(RegistryTest, EmptyPlaceholderIsFoundButDoesNotExist) {
    // The last argument makes the service report itself as empty. Instance still hands it out
    // while Exists answers false, so a non-null Instance does not prove that a working service is
    // there.
    auto* placeholder = Create<TestService>("Placeholder", StaticType::Music, true);
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::Music), placeholder);
    EXPECT_FALSE(ExtensionsBase::Exists(StaticType::Music));
}

TEST_F(RegistryTest, LatestRegistrationWinsAndAnyDestructionClearsTheKey) {
    auto* a = Create<TestService>("A", StaticType::Effects);
    auto* b = Create<TestService>("B", StaticType::Effects);
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::Effects), b);

    // A has already been displaced by B, so a removal that first compared the registered instance
    // with A would leave B's entry in place here.
    world.Destroy(a->Owner());
    Step();
    // The key is empty although B still lives: removal goes by key.
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::Effects), nullptr);
    // Reading the name through B's owner shows that B itself was not destroyed, only its entry
    // removed.
    EXPECT_EQ(b->Owner()->Name(), "B");
}

TEST_F(RegistryTest, DestroyedServiceThatNeverUnregisteredReadsAbsent) {
    // A plain-object service dies without DeleteInstance: its entry must not dangle.
    auto pattern = std::make_unique<Pattern>(StaticType::GameRules);
    pattern->SaveInstance();
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::GameRules), pattern.get());
    // Frees the object while its entry is still registered. The lookup has to notice that the
    // object is gone and answer null instead of handing out the old pointer.
    pattern.reset();
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::GameRules), nullptr);
    EXPECT_FALSE(ExtensionsBase::Exists(StaticType::GameRules));
}

TEST_F(RegistryTest, ServiceWithoutItsOwnKeyRegistersUnderStaticPattern) {
    // UnkeyedService overrides nothing, so both the key and the non-empty state checked below are
    // the defaults of StaticBehaviour.
    auto* service = Create<UnkeyedService>("Nameless");
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::StaticPattern), service);
    EXPECT_EQ(service->Description(), "[StaticPattern] Nameless");
    EXPECT_FALSE(service->IsEmpty());
}

TEST_F(RegistryTest, DescriptionNamesKeyAndObjectAndRenames) {
    auto* files = Create<TestService>("Storage", StaticType::Files);
    EXPECT_EQ(files->Description(), "[Files] Storage");
    // Renames the scene object itself. Description is put together from the key and the object's
    // current name, so "[Files] Storage" turns into "[Files] Disk".
    files->SetDescription("Disk");
    EXPECT_EQ(files->Owner()->Name(), "Disk");
    EXPECT_EQ(files->Description(), "[Files] Disk");
}

TEST_F(RegistryTest, TypedLookupOfWrongTypeLogsAndGivesNull) {
    Create<TestService>("NotUI", StaticType::UI);
    // Drops whatever creation logged, so that the single entry counted below can only come from
    // the lookup.
    log.Clear();
    // The key is occupied, but its service is not an IUI. That mismatch is logged, unlike the
    // absent key further down.
    EXPECT_EQ(ExtensionsBase::Instance<IUI>(StaticType::UI), nullptr);
    // ASSERT rather than EXPECT, because the next lines index entry 0 and must not run on an empty
    // list.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(log.Entries()[0].text, "Static with type UI not initialized! Fix IT!");

    // An absent key gives null without a word.
    log.Clear();
    EXPECT_EQ(ExtensionsBase::Instance<IUI>(StaticType::Tutorial), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RegistryTest, ServiceLivesFromCreationToDestruction) {
    auto* ui = Create<TestUI>("UI");
    auto* service = Create<TestService>("Service", StaticType::Sounds);
    BusWatcher watcher;
    // The links run both ways: the watcher listens to the service to catch its last message, and
    // the service listens to the UI so that the test can see it taken off that list on
    // destruction.
    service->AddSubscriber(&watcher);
    ui->AddSubscriber(service);
    EXPECT_TRUE(service->Owner()->SurvivesSceneLoad());
    EXPECT_EQ(ExtensionsBase::Instance<IUI>(StaticType::UI), ui);

    // Survives a scene change.
    world.ClearScene();
    Step();
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::Sounds), service);

    world.Destroy(service->Owner());
    Step();
    // Exactly one message since the watcher subscribed, so the scene change above sent none.
    ASSERT_EQ(watcher.received.size(), 1u);
    EXPECT_EQ(watcher.received[0].message, Message::DestroyStatic);
    EXPECT_EQ(watcher.received[0].parameters.Size(), 1u);
    // The message's only parameter is the key of the dying service, which tells a subscriber which
    // service is going.
    EXPECT_EQ(ExtensionMethods::Get<StaticType>(watcher.received[0].parameters, 0), StaticType::Sounds);
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::Sounds), nullptr);
    EXPECT_TRUE(ui->Subscribers().empty());
}

TEST_F(RegistryTest, DontDestroyScriptKeepsItsObject) {
    Engine::SceneObject* kept = world.CreateObject("Kept");
    kept->AddComponent<DontDestroyScript>();
    // The control object: without it, Kept could pass simply because ClearScene removed nothing.
    world.CreateObject("Dropped");
    world.ClearScene();
    Step();
    EXPECT_EQ(world.FindByName("Kept"), kept);
    EXPECT_EQ(world.FindByName("Dropped"), nullptr);
}

TEST_F(RegistryTest, CachedGettersLookUpUntilFoundAndForgetDestroyedServices) {
    auto* reader = Create<Reader>("Reader");
    // These reads happen before any service exists. The misses must not be cached, or the same
    // reader could not find the services created below.
    EXPECT_EQ(reader->UI(), nullptr);
    EXPECT_EQ(reader->Payer(), nullptr);
    EXPECT_EQ(reader->VibrationSystem(), nullptr);
    EXPECT_EQ(reader->Analitycs(), nullptr);

    auto* ui = Create<TestUI>("UI");
    auto* profile = Create<TestProfile>("Profile");
    auto* vibration = Create<TestVibration>("Vibration");
    EXPECT_EQ(reader->UI(), ui);
    // ASSERT, since the next line calls through the pointer.
    ASSERT_EQ(reader->Payer(), profile);
    EXPECT_EQ(reader->Payer()->GetDependence(ReferenceType::Resources, "resources.gold"), 7);
    EXPECT_EQ(reader->VibrationSystem(), vibration);

    // Once found, it stays cached even if the key is taken over.
    auto* secondUI = Create<TestUI>("UI2");
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::UI), secondUI);
    EXPECT_EQ(reader->UI(), ui);

    // A destroyed service is never handed out again; the next read looks up anew.
    world.Destroy(ui->Owner());
    Step();
    // secondUI is alive and had taken the key, yet the read gives null: destroying the first UI
    // cleared the entry by key, so the new lookup finds nothing until another UI registers.
    EXPECT_EQ(reader->UI(), nullptr);
    auto* thirdUI = Create<TestUI>("UI3");
    EXPECT_EQ(reader->UI(), thirdUI);
}

TEST_F(RegistryTest, PayerIsLookedUpAsTheProfileService) {
    auto* reader = Create<Reader>("Reader");
    // Occupies the profile key with a service that is not a profile, so the logged text reveals
    // which key Payer() looks up.
    Create<TestService>("NotAProfile", StaticType::ProfileCommon);
    log.Clear();
    EXPECT_EQ(reader->Payer(), nullptr);
    EXPECT_TRUE(log.Contains("Static with type ProfileCommon not initialized! Fix IT!", Engine::LogLevel::Info));
}

TEST_F(RegistryTest, ServiceBaseCachesResourcesLoader) {
    auto* service = Create<ReaderService>("Reader");
    // A first read without a loader gives null and must not stop the next read from finding one.
    EXPECT_EQ(service->ResourcesLoader(), nullptr);
    auto* loader = Create<TestLoader>("Loader");
    EXPECT_EQ(service->ResourcesLoader(), loader);
}

TEST_F(RegistryTest, StaticPatternRegistersAndLeavesTheUIByHand) {
    auto* ui = Create<TestUI>("UI");
    Pattern pattern(StaticType::GameRules);
    // There is no object name to show, so nothing follows the space. The bracket holds
    // StaticPattern although this pattern's key is GameRules, and SetDescription leaves the text
    // unchanged.
    EXPECT_EQ(pattern.Description(), "[StaticPattern] ");
    pattern.SetDescription("Renamed");
    EXPECT_EQ(pattern.Description(), "[StaticPattern] ");

    pattern.SaveInstance();
    ui->AddSubscriber(&pattern);
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::GameRules), &pattern);
    // Does two things: clears the registry entry and takes the pattern off the UI service's
    // subscriber list. The second matters because the pattern is a local that the UI would
    // otherwise still refer to.
    pattern.DeleteInstance();
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::GameRules), nullptr);
    EXPECT_TRUE(ui->Subscribers().empty());

    // Without a UI service the unregistration still works.
    world.Destroy(ui->Owner());
    Step();
    // A pattern can be registered again after DeleteInstance; this round runs with no UI service
    // to leave.
    pattern.SaveInstance();
    pattern.DeleteInstance();
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::GameRules), nullptr);
}

TEST(ExtensionsBaseText, IsNullOrEmpty) {
    const char* none = nullptr;
    EXPECT_TRUE(ExtensionsBase::IsNullOrEmpty(none));
    EXPECT_TRUE(ExtensionsBase::IsNullOrEmpty(""));
    EXPECT_TRUE(ExtensionsBase::IsNullOrEmpty(std::string()));
    EXPECT_TRUE(ExtensionsBase::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_FALSE(ExtensionsBase::IsNullOrEmpty("a"));
    // A lone space counts as text, so nothing is trimmed before the check.
    EXPECT_FALSE(ExtensionsBase::IsNullOrEmpty(std::string(" ")));
    EXPECT_FALSE(ExtensionsBase::IsNullOrEmpty(std::optional<std::string>("x")));
}
