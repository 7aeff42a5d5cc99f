/*
 * Drives the Zindle scene for tests. The constructor prepares state shared by the whole process
 * (asset root, headless screen and input, component registration), and Start loads the scene into
 * a fresh world. The other methods step that world, send messages to the router and read objects,
 * data and the log back. A watcher subscribed to the router fills the list that HeardCount
 * searches. Helpers that touch the world or the profile work only between Start and Quit.
 */
#include "tests/editions/minor/tower/ZindleScene.h"

#include "content/ContentComponents.h"
#include "core/components/CoreComponents.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/ISubscriber.h"
#include "core/contracts/IUI.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataComponents.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/minor/tower/DataTowerZindle.h"
#include "editions/minor/tower/TowerComponents.h"
#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "engine/effects/EffectComponents.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SelectableComponents.h"
#include "engine/ui/Text.h"
#include "flow/FlowComponents.h"
#include "tests/support/SourceDir.h"
#include "ui/UIComponents.h"

#include <algorithm>

namespace QorvTowerTest {

namespace {

// Hears what the page router passes on.
class RouterWatcher : public Engine::Object, public Qorv::ISubscriber {
public:
    explicit RouterWatcher(std::vector<Heard>& heard) : heard(heard) {}
    std::string Name() const override { return "RouterWatcher"; }
    std::string Description() const override { return "RouterWatcher"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        heard.push_back({message, parameters});
    }
    // Refers to the fixture's vector, so the entries stay readable after Quit has released the
    // watcher.
    std::vector<Heard>& heard;
};

// Depth first, the object itself before its children: with duplicate names the first one met in
// child order wins. The active state plays no part.
Engine::SceneObject* FindNamed(Engine::SceneObject* object, const std::string& name) {
    if (object->Name() == name) return object;
    for (Engine::SceneObject* child : object->Children())
        if (Engine::SceneObject* found = FindNamed(child, name)) return found;
    return nullptr;
}

} // namespace

// The old root is read here, before the body replaces it, so that the destructor can put it back
// for later tests.
ZindleScene::ZindleScene() : previousAssets(Engine::Assets::Root()) {
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    Engine::UI::Screen::Headless().Reset();
    Engine::UI::Input::Headless().Reset();
    Engine::UI::RegisterCanvasComponents();
    Engine::UI::RegisterSelectableComponents();
    Engine::RegisterEffectComponents();
    Qorv::RegisterCoreComponents();
    Qorv::RegisterDataComponents();
    Qorv::RegisterContentComponents();
    Qorv::UI::RegisterUIComponents();
    Qorv::RegisterFlowComponents();
    Qorv::RegisterTowerComponents();
}

ZindleScene::~ZindleScene() {
    Quit();
    Engine::UI::Input::Headless().Reset();
    Engine::UI::Screen::Headless().Reset();
    Engine::Assets::SetRoot(previousAssets);
}

void ZindleScene::TearDown() { Quit(); }

void ZindleScene::Start(bool agree) {
    Quit();
    heard.clear();
    world = std::make_unique<Engine::World>();
    Engine::SceneLoader::LoadScene(*world, "scenes/Zindle.json");
    profile = Qorv::ExtensionsBase::Instance<Qorv::ProfileZindle>(Qorv::StaticType::ProfileCommon);
    ASSERT_NE(profile, nullptr);
    auto listener = std::make_shared<RouterWatcher>(heard);
    // The bus is given a raw pointer, so this member keeps the listener alive once the local one
    // goes out of scope.
    watcher = listener;
    Step();
    // Subscribed after the first frame, so what the router passes on during that frame is not in
    // the heard list.
    Qorv::ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, listener.get());
    for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) Step();
    ASSERT_TRUE(profile->IsLoaded());
    Step(3);
    // The answer is sent only while the consent page is open; a start that lands on another page
    // gets no stray message.
    if (agree && CurrentPage() == Qorv::Page::PrivatePolicy) {
        ToUI(Qorv::Message::PrivatePolicyAgreed);
        Step(3);
    }
}

// The order matters: the profile saves while its world still exists, the watcher leaves the router
// while both are alive, and only then does the world go. A second call finds no world and returns,
// so TearDown and the destructor can both call it.
void ZindleScene::Quit() {
    if (!world) return;
    if (profile) profile->OnApplicationQuit();
    // The watcher is held as an Object, and ISubscriber is a separate base of it, so only a
    // dynamic_cast gets from one to the other.
    if (watcher && Qorv::ExtensionsBase::Exists(Qorv::StaticType::UI))
        Qorv::ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, dynamic_cast<Qorv::ISubscriber*>(watcher.get()));
    world.reset();
    watcher.reset();
    profile = nullptr;
}

void ZindleScene::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world->Step(Frame);
        if (afterFrame) afterFrame();
    }
}

// Adding 0.5 rounds to the nearest frame: 0.25 s gives 15 frames and 3 s gives 180, even if the
// division lands just below the whole number.
void ZindleScene::Seconds(double seconds) { Step(static_cast<int>(seconds / Frame + 0.5)); }

void ZindleScene::ToUI(Qorv::Message message, const Qorv::MessageParameters& parameters) {
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, message, parameters);
}

void ZindleScene::Request(const Qorv::MessageParameters& parameters) {
    ToUI(Qorv::Message::RequestPage, parameters);
    Step(2);
}

Qorv::Page ZindleScene::CurrentPage() const {
    auto* ui = Qorv::ExtensionsBase::Instance<Qorv::IUI>(Qorv::StaticType::UI);
    return ui ? ui->CurrentPage() : Qorv::Page::None;
}

Engine::SceneObject* ZindleScene::Named(const std::string& name) const {
    for (Engine::SceneObject* root : world->Roots())
        if (Engine::SceneObject* found = FindNamed(root, name)) return found;
    ADD_FAILURE() << "no object " << name;
    return nullptr;
}

// A missing root is reported twice, by Named and by the check here, while a bad path below an
// existing root is reported once.
Engine::SceneObject* ZindleScene::At(const std::string& name, const std::string& path) const {
    Engine::SceneObject* root = Named(name);
    Engine::SceneObject* found = root ? root->Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << name << "/" << path;
    return found;
}

// An active object under an inactive parent counts as not shown. A name that is not in the scene
// also fails the test.
bool ZindleScene::Shown(const std::string& name) const {
    Engine::SceneObject* object = Named(name);
    return object && object->ActiveInHierarchy();
}

// The marker text keeps a missing label distinct from a label that is empty.
std::string ZindleScene::TextOf(Engine::SceneObject* object) const {
    auto* label = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return label ? label->GetText() : std::string("<no text>");
}

void ZindleScene::Tap(Engine::SceneObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->ActiveInHierarchy()) << object->Name() << " is not shown";
    // Taken once, before the press, so the release lands on the same point even if the object
    // moves or scales in between.
    const glm::vec2 at = Engine::UI::RectTransform::Of(object)->ScreenRect().Center();
    Engine::UI::Input::Headless().Down(at);
    Step();
    Engine::UI::Input::Headless().Up(at);
    Step();
}

void ZindleScene::Press(Engine::SceneObject* object) {
    Tap(object);
    // The press tween: to 0.95 and back before the button acts.
    Seconds(0.25);
}

Qorv::DataResource& ZindleScene::Gold() {
    return *Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.gold");
}

Qorv::DataLong& ZindleScene::Long(const std::string& id) {
    return *Qorv::ExtensionsBase::GetData<Qorv::DataLong>(Qorv::ReferenceType::Longs, id);
}

Qorv::DataTowerZindle& ZindleScene::Tower() { return *profile->Towers().GetItem<Qorv::DataTowerZindle>("towers.main"); }

size_t ZindleScene::HeardCount(Qorv::Message message) const {
    return static_cast<size_t>(
        std::count_if(heard.begin(), heard.end(), [message](const Heard& h) { return h.message == message; }));
}

// An expected text matches any error line that contains it, and one that never turns up is not
// reported. Start does not clear the log, so errors from before a Restart still count.
std::vector<std::string> ZindleScene::UnexpectedErrors(const std::vector<std::string>& expected) const {
    std::vector<std::string> out;
    for (const auto& entry : log.Entries()) {
        if (entry.level != Engine::LogLevel::Error) continue;
        const bool known = std::any_of(expected.begin(), expected.end(),
                                       [&entry](const std::string& text) { return entry.text.find(text) != std::string::npos; });
        if (!known) out.push_back(entry.text);
    }
    return out;
}

} // namespace QorvTowerTest
