/*
 * Loads scene and template files from a test asset folder into a World and checks the object
 * trees, field values, references, creation hooks and log messages that come out. The fixture
 * points the asset root at that folder and registers the small component types below under the
 * names used in the expected messages. Behaviours among them append to createdOrder from their
 * hooks, which lets a test compare what ran, and in which order. Problems in a file show up in the
 * log rather than as exceptions, so a LogCapture has to be open before the load it observes. Loads
 * by name progress through World::Step, so those tests drive the frames themselves.
 */
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneLoadOperation.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/SourceDir.h"

namespace {

using Engine::LogLevel;
using Engine::Ref;
using Engine::SceneLoader;
using Engine::SceneObject;
using Engine::ValueDict;

// Names of the objects whose behaviours ran their creation hook, in order.
std::vector<std::string> createdOrder;

class TestTimer : public Engine::Behaviour {
public:
    float timer = 1.5f;
    // -1 means the hook has not run. Once it has, this holds the timer value seen at that moment,
    // which tells apart fields filled before the hook from fields filled after it.
    float timerAtCreation = -1.0f;
    // timerAtCreation is left undeclared on purpose of the check: the visitor does not touch it,
    // so only the hook can change it.
    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, timer); }
    void OnCreated() override {
        timerAtCreation = timer;
        createdOrder.push_back(Owner()->Name());
    }
};

// Covers the field shapes a loader has to handle: a plain value, a list of object references, a
// reference to a component and a reference to a single object.
class TestPicker : public Engine::Behaviour {
public:
    bool deleteUnused = true;
    std::vector<Ref<SceneObject>> objects;
    Ref<TestTimer> timer;
    Ref<SceneObject> home;
    bool referencesAtCreation = false;
    // One declaration serves both directions: a load fills the fields through it, and the
    // write-back test passes a visitor that collects them into a ValueDict. The key is the
    // member's name, so renaming a member changes the file format.
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, deleteUnused);
        QORV_FIELD(v, objects);
        QORV_FIELD(v, timer);
        QORV_FIELD(v, home);
    }
    void OnCreated() override {
        // The size is tested before the indexing, and the short circuit keeps objects[0] and
        // objects[1] from being read on a shorter list.
        referencesAtCreation = home && timer && objects.size() == 2 && objects[0] && objects[1];
        createdOrder.push_back(Owner()->Name());
    }
};

// Has no fields and no hook, so tests can only ask whether it is present, and it leaves no entry
// in createdOrder.
class TestPlain : public Engine::Component {};

// A behaviour whose field declaration fails half way, after it asked for a reference.
class TestThrowing : public Engine::Behaviour {
public:
    Ref<SceneObject> home;
    // The order matters: home is visited before the throw, so a reference into this component may
    // already be waiting to be resolved when the component is given up.
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, home);
        throw std::runtime_error("declaration broke");
    }
    // Both hooks leave a mark, so a half-built instance that the world still knew about would show
    // up in createdOrder at creation or on a later frame.
    void OnCreated() override { createdOrder.push_back("TestThrowing"); }
    void OnFrame() override { createdOrder.push_back("TestThrowing.OnFrame"); }
};

// A component type that cannot be constructed.
class TestThrowingConstructor : public Engine::Component {
public:
    // Fails earlier than TestThrowing: no instance ever exists, so there is nothing to read fields
    // into.
    TestThrowingConstructor() { throw std::runtime_error("constructor broke"); }
};

// Each test gets a new fixture and with it an empty world. The asset root, the registry and
// createdOrder are shared by the whole process and need the care taken in SetUp and TearDown.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before SetRoot replaces it, or TearDown would restore the test folder
        // instead of the earlier root.
        previousRoot = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/engine/assets");
        // Registrations are not undone in TearDown, so when several tests run in one process the
        // same names are registered again.
        Engine::ComponentRegistry::Register<TestTimer>("TestTimer");
        Engine::ComponentRegistry::Register<TestPicker>("TestPicker");
        Engine::ComponentRegistry::Register<TestPlain>("TestPlain");
        Engine::ComponentRegistry::Register<TestThrowing>("TestThrowing");
        Engine::ComponentRegistry::Register<TestThrowingConstructor>("TestThrowingConstructor");
        // The list outlives a single test; without this, hooks from an earlier test would appear
        // in the next comparison.
        createdOrder.clear();
    }
    void TearDown() override { Engine::Assets::SetRoot(previousRoot); }

    std::filesystem::path previousRoot;
    Engine::World world;
};

TEST_F(SceneLoaderTest, NestedSceneWithFieldsAndLocalReferencesLoads) {
    Engine::LogCapture log;
    auto roots = SceneLoader::LoadScene(world, "scenes/Nested.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    ASSERT_EQ(roots.size(), 2u);
    SceneObject* root = roots[0];
    SceneObject* home = roots[1];
    EXPECT_EQ(root->Name(), "Root");
    EXPECT_EQ(home->Name(), "Home");
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(root->LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(root->LocalScale(), glm::vec3(2.0f));
    // glm::quat takes w first, so this is the identity rotation.
    EXPECT_EQ(root->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    SceneObject* picker = root->Find("Picker");
    SceneObject* a = root->Find("Picker/A");
    SceneObject* b = root->Find("Picker/B");
    // Stops the test here if a path was not found, since the lines below dereference all three.
    ASSERT_TRUE(picker && a && b);
    EXPECT_TRUE(root->ActiveInHierarchy());
    // A is switched off itself, while B beside it is active all the way up. The hook checks at the
    // end depend on this difference.
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_NE(b->GetComponent<TestPlain>(), nullptr);

    auto* rootTimer = root->GetComponent<TestTimer>();
    ASSERT_NE(rootTimer, nullptr);
    EXPECT_FLOAT_EQ(rootTimer->timer, 2.0f);
    EXPECT_FLOAT_EQ(a->GetComponent<TestTimer>()->timer, 1.5f) << "a field left out keeps its default";

    auto* p = picker->GetComponent<TestPicker>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->deleteUnused);
    ASSERT_EQ(p->objects.size(), 2u);
    EXPECT_EQ(p->objects[0].Get(), a);
    EXPECT_EQ(p->objects[1].Get(), b);
    EXPECT_EQ(p->timer.Get(), rootTimer) << "a component reference takes that component of the object";
    EXPECT_EQ(p->home.Get(), home) << "a reference to a later root resolves too";

    // Creation hooks ran once everything was in place, in tree order; the inactive A not yet.
    EXPECT_FLOAT_EQ(rootTimer->timerAtCreation, 2.0f);
    EXPECT_TRUE(p->referencesAtCreation);
    EXPECT_FLOAT_EQ(a->GetComponent<TestTimer>()->timerAtCreation, -1.0f);
    // B is active but carries only a TestPlain, which records nothing, and A is inactive, so two
    // names remain, parent before child.
    EXPECT_EQ(createdOrder, (std::vector<std::string>{"Root", "Picker"}));
}

// Runs the field declaration in the writing direction: live pointers have to turn back into the
// ids that a file would hold.
TEST_F(SceneLoaderTest, ReferencesAreWrittenBackAsLocalIds) {
    auto roots = SceneLoader::LoadScene(world, "scenes/Nested.json");
    ASSERT_EQ(roots.size(), 2u);
    SceneObject* root = roots[0];
    const std::vector<std::pair<SceneObject*, int64_t>> ids = {
        {root, 1}, {root->Find("Picker"), 2}, {root->Find("Picker/A"), 3}, {root->Find("Picker/B"), 4}, {roots[1], 5}};
    // Objects are matched by address, and nullopt means "not part of what is being written". The
    // visitor receives a pointer to this function, which in turn captures ids by reference, so
    // both must outlive the writing.
    const Engine::FieldIdLookup lookup = [&](const SceneObject& object) -> std::optional<int64_t> {
        for (const auto& [o, id] : ids)
            if (o == &object) return id;
        return std::nullopt;
    };
    auto* picker = root->Find("Picker")->GetComponent<TestPicker>();
    ValueDict written;
    Engine::FieldVisitor writer(written, &lookup);
    ASSERT_TRUE(Engine::ComponentRegistry::VisitFields(*picker, writer));
    auto ref = [](int64_t id) { return Engine::Value(ValueDict{{"ref", Engine::Value(id)}}); };
    // A component reference is written as the id of its owner: timer points at the TestTimer on
    // Root, so it becomes 1. The list keeps its order, A as 3 and B as 4.
    const ValueDict expected{{"deleteUnused", Engine::Value(false)},
                             {"objects", Engine::Value(Engine::ValueList{ref(3), ref(4)})},
                             {"timer", ref(1)},
                             {"home", ref(5)}};
    EXPECT_EQ(written, expected);

    // An object outside the written set cannot be named by a local id: written as null, with a warning.
    Engine::LogCapture log;
    // The object is created after the id table was filled, so the lookup returns nullopt for it.
    picker->home.Reset(world.CreateObject("Elsewhere"));
    ValueDict partial;
    Engine::FieldVisitor partialWriter(partial, &lookup);
    Engine::ComponentRegistry::VisitFields(*picker, partialWriter);
    EXPECT_TRUE(partial.Find("home")->IsNull());
    EXPECT_TRUE(log.Contains("'Elsewhere' was written as null", LogLevel::Warning));
}

TEST_F(SceneLoaderTest, BrokenSceneIsReportedAndStillBuilt) {
    Engine::LogCapture log;
    auto roots = SceneLoader::LoadScene(world, "scenes/Broken.json");
    // Each message leads from the file to the object's path and then to the component or field at
    // fault. An entry whose type is unknown is named by its position in the list, counted from 0.
    const char* expected[] = {
        "scenes/Broken.json: object 'Root': unknown field 'colour'",
        "scenes/Broken.json: object 'Root', component #0: unknown component type 'NoSuchType'",
        "scenes/Broken.json: object 'Root', component 'TestTimer', field 'timer': expected a number with a "
        "fraction, found text",
        "scenes/Broken.json: object 'Root', component 'TestTimer': unknown field 'speed'",
        "scenes/Broken.json: object 'Root', component 'TestPicker', field 'home': no object with id 9",
        "scenes/Broken.json: object 'Root', component 'TestPicker', field 'timer': object 'Root/Kid' (id 2) "
        "has no component of the referenced type",
        "scenes/Broken.json: object 'Root/Kid', field 'layer': 40 is not a layer",
        "scenes/Broken.json: object 'Root/Twin', field 'id': 2 is already the id of 'Root/Kid'",
        "scenes/Broken.json: object 'Root/Drifter', field 'scale': expected a list of 3 numbers with a "
        "fraction, found text",
        "scenes/Broken.json: 'Root' children #3: expected a dict, found long",
    };
    for (const char* line : expected) EXPECT_TRUE(log.Contains(line, LogLevel::Error)) << line;
    // The loop above ignores order and would miss surplus messages; the exact count rules those
    // out.
    EXPECT_EQ(log.Count(LogLevel::Error), std::size(expected));

    ASSERT_EQ(roots.size(), 1u);
    SceneObject* root = roots[0];
    EXPECT_EQ(root->Components().size(), 2u) << "the unknown type is left out, the others are built";
    // The text given for timer was rejected, so the default of 1.5 stands.
    EXPECT_FLOAT_EQ(root->GetComponent<TestTimer>()->timer, 1.5f);
    EXPECT_FALSE(root->GetComponent<TestPicker>()->home);
    // The entry at index 3 is no dict and is skipped, which leaves Kid, Twin and Drifter.
    EXPECT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(root->FindChild("Kid")->Layer(), 0);
    // A repeated id costs Twin its id but not its existence. Id 2 stays with Kid, as the message
    // about the picker's timer field shows.
    EXPECT_NE(root->FindChild("Twin"), nullptr);
    ASSERT_NE(root->FindChild("Drifter"), nullptr);
    EXPECT_EQ(root->FindChild("Drifter")->LocalScale(), glm::vec3(3.0f)) << "a bad override keeps the template's value";
}

TEST_F(SceneLoaderTest, AComponentThatThrowsIsReportedAndLeftOutAndTheRestIsBuilt) {
    Engine::LogCapture log;
    std::vector<SceneObject*> roots;
    // The assignment sits inside the macro so that an escaping exception fails this check; roots
    // is declared outside to stay usable afterwards.
    EXPECT_NO_THROW(roots = SceneLoader::LoadScene(world, "scenes/Throwing.json"));
    EXPECT_TRUE(log.Contains("scenes/Throwing.json: object 'Root', component #0: component 'TestThrowing' failed to "
                             "build: declaration broke",
                             LogLevel::Error));
    // The number is the position in the file, not among the built components: two of three entries
    // fail, and the last is still #2 although only one component was built.
    EXPECT_TRUE(log.Contains("scenes/Throwing.json: object 'Root', component #2: component 'TestThrowingConstructor' "
                             "failed to build: constructor broke",
                             LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "the reference the half-read component asked for is dropped with it";
    ASSERT_EQ(roots.size(), 1u);
    SceneObject* root = roots[0];
    ASSERT_EQ(root->Components().size(), 1u) << "only the component that was built stays";
    ASSERT_NE(root->GetComponent<TestTimer>(), nullptr);
    EXPECT_FLOAT_EQ(root->GetComponent<TestTimer>()->timer, 2.0f);
    EXPECT_NE(root->FindChild("Kid"), nullptr);
    // One frame gives any leftover behaviour the chance to run OnCreated or OnFrame before the
    // list is compared.
    world.Step(1.0 / 60.0);
    EXPECT_EQ(createdOrder, std::vector<std::string>{"Root"}) << "the half-read behaviour never gets a hook";
}

TEST_F(SceneLoaderTest, UnreadableFilesBuildNothingAndNameTheFile) {
    struct Case {
        std::string path;
        const char* line;
    };
    // The last path would lead back to an existing scene inside the asset folder, yet it is
    // refused because it steps out of the root on the way.
    const Case cases[] = {
        {"scenes/Malformed.json", "scenes/Malformed.json: malformed JSON"},
        {"scenes/Nope.json", "scenes/Nope.json: asset not found"},
        {"scenes/List.json", "scenes/List.json: expected a JSON object at the top level, found list"},
        {"../assets/scenes/Nested.json", "Asset path refused '../assets/scenes/Nested.json'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture per case keeps a message from an earlier case from satisfying this one.
        Engine::LogCapture log;
        EXPECT_TRUE(SceneLoader::LoadScene(world, c.path).empty());
        EXPECT_EQ(SceneLoader::Instantiate(world, c.path), nullptr);
        EXPECT_TRUE(log.Contains(c.line, LogLevel::Error));
    }
    // The world is shared by all the cases, so this one check covers both calls of each.
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(SceneLoaderTest, AssetPathsNeverLeaveTheRoot) {
    Engine::LogCapture log;
    // The last entry needs its length spelled out: built from a plain literal, the string would
    // end at the zero byte and be just "a". The 7 counts that byte along with the 6 visible
    // characters. "a/.." stays inside the root but names the root itself, and is refused too.
    const std::string refused[] = {"", "/etc/passwd", "..", "../x.json", "a/../../x.json", "a/..",
                                   "a\\..\\x.json", std::string("a\0.json", 7)};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        log.Clear();
        EXPECT_FALSE(Engine::Assets::Resolve(path).has_value());
        EXPECT_TRUE(log.Contains("Asset path refused", LogLevel::Error));
    }
    // Two dots count as a step upwards only when they form a whole path segment; inside a name
    // they are ordinary characters.
    for (const char* path : {"scenes/Nested.json", "a/..b/c.json", "x..json"}) {
        SCOPED_TRACE(path);
        auto full = Engine::Assets::Resolve(path);
        ASSERT_TRUE(full.has_value());
        EXPECT_EQ(*full, Engine::Assets::Root() / path);
    }
}

TEST_F(SceneLoaderTest, TemplatesInstantiateUnderAParentAndNest) {
    Engine::LogCapture log;
    SceneObject* holder = world.CreateObject("Holder");
    SceneObject* fleet = SceneLoader::Instantiate(world, "templates/Fleet.json", holder);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->Parent(), holder);
    ASSERT_EQ(fleet->ChildCount(), 3u);

    // The entry that uses the template overrides name and position and adds a component, while the
    // template's own parts, such as Hull, remain.
    SceneObject* lead = fleet->Child(0);
    EXPECT_EQ(lead->Name(), "Lead");
    EXPECT_EQ(lead->LocalPosition(), glm::vec3(5.0f, 0.0f, 0.0f));
    EXPECT_NE(lead->GetComponent<TestPlain>(), nullptr) << "components of the using entry are added";
    ASSERT_NE(lead->GetComponent<TestTimer>(), nullptr);
    EXPECT_FLOAT_EQ(lead->GetComponent<TestTimer>()->timerAtCreation, 0.5f);
    // Ids inside the template are its own; the using file's id 1 is the template's root.
    EXPECT_EQ(lead->FindChild("Hull")->GetComponent<TestPicker>()->home.Get(), lead);
    // A second copy without a name override keeps the template's name. Its Hull has to point at
    // this copy, so ids are resolved per instance and not once per template file.
    SceneObject* second = fleet->Child(1);
    EXPECT_EQ(second->Name(), "Ship");
    EXPECT_EQ(second->FindChild("Hull")->GetComponent<TestPicker>()->home.Get(), second);
    // A reference from the using file to the entry's id reaches the root of the instantiated
    // template.
    EXPECT_EQ(fleet->Child(2)->GetComponent<TestPicker>()->home.Get(), lead);
}

TEST_F(SceneLoaderTest, TemplateCyclesAndWrongFilesAreRefused) {
    struct Case {
        const char* path;
        const char* line;
        // Path from the built root to the entry that closes the loop.
        const char* usingEntry;
    };
    // LoopA is reached again through "templates/./LoopA.json", so a cycle has to be recognised
    // although the path is spelled differently from the one first loaded.
    const Case cases[] = {
        {"templates/LoopA.json",
         "templates/LoopB.json: object 'B/Again': template 'templates/./LoopA.json' includes itself", "B/Again"},
        {"templates/Self.json",
         "templates/Self.json: object 'Self/Inner': template 'templates/Self.json' includes itself", "Inner"},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        SceneObject* built = SceneLoader::Instantiate(world, c.path);
        ASSERT_NE(built, nullptr);
        EXPECT_TRUE(log.Contains(c.line, LogLevel::Error));
        // A single error shows that the load stops at the first repeat instead of going round
        // again.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        SceneObject* entry = built->Find(c.usingEntry);
        ASSERT_NE(entry, nullptr) << "the entry is built without its template";
        EXPECT_EQ(entry->ChildCount(), 0u);
    }

    log.Clear();
    // A scene file is not accepted as a template, even though LoadScene can read the same file.
    EXPECT_EQ(SceneLoader::Instantiate(world, "scenes/Nested.json"), nullptr);
    EXPECT_TRUE(log.Contains("scenes/Nested.json: a template needs an \"object\"", LogLevel::Error));
}

TEST_F(SceneLoaderTest, LoadingByNameReplacesTheSceneOverFrames) {
    SceneObject* keeper = world.CreateObject("Keeper");
    // Keeper is marked to outlast the load and Old is not, which is the difference checked once
    // the load has finished.
    keeper->SetSurvivesSceneLoad(true);
    world.CreateObject("Old");

    Engine::LogCapture log;
    auto load = SceneLoader::LoadSceneByName(world, "Nested");
    EXPECT_EQ(load->Path(), "scenes/Nested.json");
    // Nothing is done before the first Step, so progress is still exactly 0.
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->Progress(), 0.0f);
    // A refused load still returns an operation, already done, so callers need no null check to
    // see that it ended.
    EXPECT_TRUE(SceneLoader::LoadSceneByName(world, "Nested")->IsDone()) << "a second load is refused";
    EXPECT_TRUE(log.Contains("scene 'Nested' is still loading", LogLevel::Error));

    std::vector<float> progress;
    // The limit of 10 frames makes a load that never finishes fail the test instead of hanging it.
    for (int frame = 0; frame < 10 && !load->IsDone(); ++frame) {
        world.Step(1.0 / 60.0);
        progress.push_back(load->Progress());
    }
    ASSERT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Succeeded());
    EXPECT_EQ(load->ErrorCount(), 0u);
    EXPECT_GT(progress.size(), 1u) << "the load spreads over frames";
    // Progress must rise on each frame, with no frame standing still, and the last value must be
    // exactly 1.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_EQ(progress.back(), 1.0f);

    // One more frame lets the removal of the old scene's objects take effect before they are
    // looked up.
    world.Step(1.0 / 60.0);
    EXPECT_EQ(world.FindByName("Old"), nullptr);
    EXPECT_EQ(world.FindByName("Keeper"), keeper);
    // Keeper is in the world but does not count among the roots of the load.
    ASSERT_EQ(load->Roots().size(), 2u);
    EXPECT_EQ(load->Roots()[0]->Name(), "Root");
    EXPECT_NE(world.FindByPath("Root/Picker/B"), nullptr);
}

TEST_F(SceneLoaderTest, AFailedLoadByNameKeepsTheCurrentScene) {
    world.CreateObject("Old");
    Engine::LogCapture log;
    auto missing = SceneLoader::LoadSceneByName(world, "Missing");
    // The missing file is reported while the world is stepped; Old must survive that, so the
    // current scene may not be cleared before the new file has been read.
    for (int frame = 0; frame < 5; ++frame) world.Step(1.0 / 60.0);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_TRUE(log.Contains("scenes/Missing.json: asset not found", LogLevel::Error));
    EXPECT_NE(world.FindByName("Old"), nullptr);

    // No Step follows this call: the operation comes back already finished.
    auto escaping = SceneLoader::LoadSceneByName(world, "../secret");
    EXPECT_TRUE(escaping->IsDone()) << "a name that leaves the asset root fails at once";
    EXPECT_FALSE(escaping->Succeeded());
    EXPECT_NE(world.FindByName("Old"), nullptr);
}

TEST_F(SceneLoaderTest, ALoadCutShortByItsWorldEndsAsFailed) {
    // Declared outside the block so that the operation can still be asked for its state after its
    // world is gone.
    std::shared_ptr<Engine::SceneLoadOperation> load;
    {
        Engine::LogCapture log;
        // Declared after the log, so the world is destroyed first and the capture is still open
        // while the unfinished load is ended.
        Engine::World other;
        load = SceneLoader::LoadSceneByName(other, "Nested");
        other.Step(1.0 / 60.0);
        EXPECT_FALSE(load->IsDone());
    }
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
}

} // namespace
