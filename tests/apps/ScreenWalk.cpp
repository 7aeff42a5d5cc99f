/*
 * Walks a running session screen by screen and gathers what is wrong as lines of text, so one bad
 * window does not end the walk. A run must be started first, by StartAtTheBoard or by StartScene
 * for the kids' scene; the walks then act on that same driver. EveryWindow requests each window's
 * page directly, while KidsScreens and ParentsScreens mostly move by taps, each screen leading to
 * the next. Both kinds read the draw list through Check, so game time is stepped before a screen
 * is measured. Findings come back in a Report for the caller to judge.
 */
#include "tests/apps/ScreenWalk.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/prices/ReferencePriceResource.h"
#include "devtools/ScreenCheck.h"
#include "devtools/PictureColours.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLevelIcon.h"
#include "tests/apps/KidsLevelPlays.h"
#include "editions/kids/ItemLocationIcon.h"
#include "editions/kids/LevelType.h"
#include "editions/kids/NavigationMenu.h"
#include "editions/kids/settings/PanelParentsControl.h"
#include "editions/kids/settings/WindowSettings.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/reference/ReferenceFeature.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "flow/RankSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Screen.h"
#include "ui/pages/Window.h"
#include "editions/kids/LoadingScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace QorvSessionTest {

namespace {

using Engine::SceneObject;

// Pages that are not windows over the board: the loading screen, the consent page, the board.
constexpr Qorv::Page NotWindows[] = {Qorv::Page::Loading, Qorv::Page::LoadingScreen, Qorv::Page::PrivatePolicy,
                                     Qorv::Page::Base, Qorv::Page::Main};
// The objects of the HUD and the menu strip (below the UI root).
constexpr const char* Strips[] = {"Hud", "MenuButtons", "Menu", "CareerButton", "QuestsButton", "SettingsButton"};
// Game seconds a window is given to open or close (its tween and its queued pages).
constexpr double OpenSeconds = 1.0;

// Takes null and passes it on as null, so the result of a lookup by name can go straight in, and
// from here into Open.
Qorv::UI::Window* WindowOf(SceneObject* object) { return object ? object->GetComponent<Qorv::UI::Window>() : nullptr; }

// Both conditions are needed: a window that is on the screen but whose first hide is not complete
// does not count as open yet.
bool Open(Qorv::UI::Window* window) { return window && window->FirstHideComplete() && window->OnScreen(); }

// Adds windows in tree order, a parent before its children. Inactive objects are visited too,
// since a window waiting to be opened has to be found while it is still closed.
void Collect(SceneObject* object, std::vector<SceneObject*>& out) {
    if (Qorv::UI::Window* window = WindowOf(object)) {
        const auto& pages = window->pages;
        // none_of is true for an empty list, so the empty test has to come first: EveryWindow
        // takes pages.front() of whatever is collected here. One page from NotWindows is enough to
        // leave a window out, even if its other pages are ordinary ones.
        const bool isWindow = !pages.empty() && std::none_of(pages.begin(), pages.end(), [](Qorv::Page page) {
            return std::find(std::begin(NotWindows), std::end(NotWindows), page) != std::end(NotWindows);
        });
        if (isWindow) out.push_back(object);
    }
    // The children are searched whether or not this object was taken, so a window nested below the
    // board or below another window is still found.
    for (SceneObject* child : object->Children()) Collect(child, out);
}

// The tab buttons of a window on the screen ("Tab" and a capitalised name, with a button), in
// tree order.
void CollectTabs(SceneObject* object, std::vector<SceneObject*>& out) {
    // Unlike Collect, this stops at an inactive object and skips its whole subtree: only tabs that
    // can be seen now are worth tapping.
    if (!object->ActiveInHierarchy()) return;
    const std::string& name = object->Name();
    // The length test keeps name[3] on a real character and turns away a bare "Tab". "TabOthers"
    // passes; "Table" does not, as its fourth letter is lower case. The cast is needed because
    // isupper is undefined for a negative char.
    if (name.size() > 3 && name.compare(0, 3, "Tab") == 0 && std::isupper(static_cast<unsigned char>(name[3])) &&
        object->GetComponent<Engine::UI::Button>())
        out.push_back(object);
    for (SceneObject* child : object->Children()) CollectTabs(child, out);
}

// The windows of the screen that are open now.
std::vector<std::string> OpenWindows() {
    // The tree is walked afresh on each call, so the answer holds for this moment and no object
    // pointer is kept between steps.
    std::vector<SceneObject*> all;
    if (SceneObject* root = SessionDriver::UIRoot()) Collect(root, all);
    std::vector<std::string> names;
    for (SceneObject* object : all)
        if (Open(WindowOf(object))) names.push_back(object->Name());
    return names;
}

// Callers in this file send Base with it, to return to the board when a window did not open or did
// not close.
void RequestPage(Qorv::Page page) {
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, Qorv::MessageParameters(page));
}

// The request that opens a window's page as the game opens it: the pop-ups that show a record get
// one of the shipped data (the second ship, a gold reward, a feature, the second rank, an upgrade
// line, the first board cell). made keeps the records made here alive while the window shows them.
Qorv::MessageParameters RequestFor(Qorv::Page page, std::vector<std::shared_ptr<Qorv::ReferencePrice>>& made) {
    using Qorv::Page;
    using Qorv::ReferenceType;
    // Where a record is looked up and checked here, a missing one becomes a null or an empty
    // string in the request, so the page is still asked for and the walk goes on.
    switch (page) {
    case Page::NewResearch:
    case Page::UnitFreeUpgradeWow:
        return {page, Qorv::ExtensionsBase::GetRef<Qorv::ReferenceUnit>(ReferenceType::Units, "units.ship002")};
    case Page::UnitFreeUpgrade: {
        auto* board = Qorv::ExtensionsBase::GetDatas<Qorv::DataSlots>(ReferenceType::Slots);
        return {page, board && !board->Items().empty() ? board->Slot(0) : nullptr};
    }
    case Page::Congratulation:
    case Page::CongratulatePrice:
    case Page::CongratulationBoost:
    case Page::CongratulationRoulette:
    case Page::BonusInfo: {
        // The price is built here instead of being looked up, and the request carries only a raw
        // pointer to it. made holds the owning reference, so the caller must keep made until the
        // window has closed.
        auto price = std::make_shared<Qorv::ReferencePriceResource>();
        price->SetResourceType(ReferenceType::Resources);
        price->SetResourceId("resources.gold");
        price->SetIcon("UI/Icons/Resources/gold");
        price->SetAmount(1000.0);
        made.push_back(price);
        return {page, static_cast<Qorv::IPrice*>(price.get()), Page::Base};
    }
    case Page::CongratulationFeature: {
        auto* feature = Qorv::ExtensionsBase::GetRef<Qorv::ReferenceFeature>(ReferenceType::Features, "features.roulette");
        return {page, feature ? feature->Icon() : std::string(), feature ? feature->Name() : std::string()};
    }
    case Page::LevelUp: {
        auto* ranks = Qorv::ExtensionsBase::Instance<Qorv::RankSystem>(Qorv::StaticType::RankSystem);
        // GetRank counts from zero, so index 1 is the second rank.
        return {page, ranks ? ranks->GetRank(1) : nullptr};
    }
    case Page::Upgrade: {
        auto* lines = Qorv::ExtensionsBase::GetDatas<Qorv::DataPermanentBonuses>(ReferenceType::PermatentBonuses);
        // The cast gives null when the first line is not a DataPermanentBonus, which is then sent
        // like the null for an empty list.
        return {page, lines && !lines->Items().empty()
                          ? dynamic_cast<Qorv::DataPermanentBonus*>(lines->Items().front().get())
                          : nullptr};
    }
    default:
        return {page};
    }
}

// Runs the screen check over what the canvases draw now and turns each finding into a line.
// pictures is static, so a single instance serves every check of the process.
std::vector<std::string> Check(const Qorv::ScreenCheckScope& scope) {
    static Qorv::PictureColours pictures;
    std::vector<std::string> out;
    Engine::UI::CanvasSystem* canvases = Engine::UI::CanvasSystem::Current();
    // A missing canvas system is reported as a finding, because an empty list would read as a
    // screen with nothing wrong.
    if (!canvases) return {scope.window + ": no canvas"};
    for (const Qorv::ScreenFinding& finding : Qorv::CheckScreen(canvases->GetDrawList(), scope, pictures))
        out.push_back(finding.ToString());
    return out;
}

} // namespace

// The screen size and the window flag are set here, before either start method can run, so the
// first layout of the run already has them.
ScreenWalk::ScreenWalk(std::filesystem::path dataDir, Engine::ManualClock& clock, int width, int height, bool window)
    : driver(std::move(dataDir), clock) {
    Engine::UI::Screen::Headless().SetSize(width, height);
    driver.window = window;
}

bool ScreenWalk::StartAtTheBoard() {
    if (!driver.Start()) return false;
    driver.Step(0.5);
    if (!driver.Tap(SessionDriver::Named("Agree"))) return false;
    driver.Step(0.5);
    SceneObject* daily = nullptr;
    // The lambda sets daily anew at each poll, so after success it points at the open window that
    // the next line searches. Running out of the 2 seconds is no failure: the bonus is then taken
    // as not offered, and the check for open windows below decides.
    if (driver.StepUntil([&] { return Open(WindowOf(daily = SessionDriver::Named("WindowDailyBonus"))); }, 2.0)) {
        if (!driver.Tap(daily->Find("Panel/Get"))) return false;
        driver.Step(OpenSeconds);
    }
    // EveryWindow needs a clear board to begin from, so a window left open here fails the start
    // and is named.
    const std::vector<std::string> open = OpenWindows();
    if (!open.empty()) {
        ADD_FAILURE() << "a window stands over the board after the start: " << open.front();
        return false;
    }
    return true;
}

// The scene must be set before Start. It stays set on the driver, so a later start on the same
// walk uses it as well.
bool ScreenWalk::StartScene(const std::string& scene) {
    driver.scene = scene;
    if (!driver.Start()) return false;
    driver.Step(2.0);
    return true;
}

// Only the name and the screen size are filled in; windowRoot, strips and raycastTop keep their
// defaults. The kids' walk uses it for whole screens too, such as the map, the gate and a level.
ScreenWalk::Report ScreenWalk::TheBoard(const std::string& name) {
    Report report;
    Qorv::ScreenCheckScope scope;
    scope.window = name;
    scope.screen = {static_cast<float>(Engine::UI::Screen::Width()), static_cast<float>(Engine::UI::Screen::Height())};
    report.findings = Check(scope);
    return report;
}

namespace {

// The walk's driver as the kids' level plays use a session.
struct KidsPlay {
    // Held by reference, so a KidsPlay must not outlive the walk whose driver it uses.
    QorvSessionTest::SessionDriver& driver;
    void Wait(double seconds) { driver.Step(seconds); }
    bool Until(const std::function<bool()>& done, double seconds) { return driver.StepUntil(done, seconds); }
    // The settle time passes even when the tap failed, so a play moves on by the same game time
    // either way; the result still tells which it was.
    bool Tap(Engine::SceneObject* object, double settle = 0.3) {
        const bool tapped = driver.Tap(object);
        driver.Step(settle);
        return tapped;
    }
};

} // namespace

// show is called without a test here, so it must hold a callable. KidsScreens passes its own
// wrapper, which does nothing when the caller gave no function.
ScreenWalk::Report ScreenWalk::ParentsScreens(const std::function<void(const std::string&)>& show) {
    using Qorv::ZIVIDA::PanelParentsControl;
    using Qorv::ZIVIDA::WindowSettings;
    Report report;
    auto add = [&](const Report& more) {
        report.findings.insert(report.findings.end(), more.findings.begin(), more.findings.end());
    };
    Engine::SceneObject* button = SessionDriver::At("Map/ButtonParents");
    Engine::SceneObject* gateObject = SessionDriver::At("ParentsGate");
    Engine::SceneObject* settingsObject = SessionDriver::At("Settings");
    auto* gate = gateObject ? gateObject->GetComponent<PanelParentsControl>() : nullptr;
    auto* settings = settingsObject ? settingsObject->GetComponent<WindowSettings>() : nullptr;
    // The three objects are checked together before anything is tapped, so the steps below can use
    // them without further tests.
    if (!button || !gate || !settings) {
        report.findings.push_back("Map: no parents' button, gate or settings");
        return report;
    }
    if (!driver.Tap(button)) return report;
    driver.Step(OpenSeconds);
    if (!gate->Shown()) {
        report.findings.push_back("ParentsGate: the parents' button does not show it");
        return report;
    }
    report.windowsOpened.push_back("ParentsGate");
    add(TheBoard("ParentsGate"));
    show("ParentsGate");
    const int right = gate->RightButton();
    // The index is checked at both ends before it is used: with three buttons 0 to 2 are accepted,
    // while -1 or 3 leaves answer null and ends in the finding below.
    Engine::UI::Button* answer =
        right >= 0 && right < static_cast<int>(gate->buttons.size()) ? gate->buttons[right].Get() : nullptr;
    if (!answer || !driver.Tap(answer->Owner())) {
        report.findings.push_back("ParentsGate: its right answer cannot be tapped");
        return report;
    }
    // 2.0 * 1.0 gives 2 game seconds, twice what a single window gets, as the gate gives way to
    // the settings in this step.
    driver.Step(2.0 * OpenSeconds);
    if (!settings->Shown()) {
        report.findings.push_back("ParentsGate: the right answer does not open the settings");
        return report;
    }
    report.windowsOpened.push_back("Settings");
    add(TheBoard("KidsSettings"));
    show("KidsSettings");
    driver.PressBack();
    driver.Step(OpenSeconds);
    if (settings->Shown()) report.findings.push_back("KidsSettings: the back key does not close it");
    return report;
}

// Expects StartScene to have run and the consent to be on the screen, since the first check is
// made before any step or tap.
ScreenWalk::Report ScreenWalk::KidsScreens(const std::function<void(const std::string&)>& shown) {
    using Qorv::ZIVIDA::GameManagerWumpe;
    using Qorv::ZIVIDA::LevelType;
    auto show = [&](const std::string& name) {
        if (shown) shown(name);
    };
    Report report = TheBoard("Consent");
    show("Consent");
    auto add = [&](const Report& more) {
        report.findings.insert(report.findings.end(), more.findings.begin(), more.findings.end());
    };
    // The consent, as its window gives it.
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::PrivatePolicyAgreed, {});
    driver.Step(OpenSeconds);
    add(TheBoard("Map"));
    show("Map");
    add(ParentsScreens(show));
    GameManagerWumpe* manager = GameManagerWumpe::Find();
    if (!manager || !manager->LocationIcon("0")) {
        report.findings.push_back("Map: no first location to open");
        return report;
    }
    Engine::SceneObject* levelSelect = SessionDriver::At("LevelSelect");
    // A missing LevelSelect reads as closed, so openChoice runs out of its 3 seconds and the walk
    // reports it instead of using a null object.
    auto choiceOpen = [&] { return levelSelect && Open(WindowOf(levelSelect)); };
    auto openChoice = [&] {
        if (!driver.Tap(GameManagerWumpe::Find()->LocationIcon("0")->Owner())) return false;
        return driver.StepUntil(choiceOpen, 3.0);
    };
    if (!openChoice()) {
        report.findings.push_back("LevelSelect: the first location does not open its level choice");
        return report;
    }
    driver.Step(OpenSeconds);
    report.windowsOpened.push_back("LevelSelect");
    // The scope is filled by hand because, unlike the screens checked by TheBoard, this one has a
    // window root to be checked against.
    Qorv::ScreenCheckScope scope;
    scope.window = "LevelSelect";
    scope.windowRoot = levelSelect;
    scope.screen = {static_cast<float>(Engine::UI::Screen::Width()), static_cast<float>(Engine::UI::Screen::Height())};
    for (std::string& finding : Check(scope)) report.findings.push_back(std::move(finding));
    show("LevelSelect");
    driver.PressBack();
    driver.Step(OpenSeconds);
    if (choiceOpen()) report.findings.push_back("LevelSelect: the back key does not close it");

    // Memorize has to stay last: its level is played through to the victory screen, while the
    // others are left from their first screen.
    for (LevelType type : {LevelType::ColorSorting, LevelType::ShapeSorting, LevelType::SizeSorting,
                           LevelType::TypeSorting, LevelType::AmountSorting, LevelType::Coloring, LevelType::Puzzle,
                           LevelType::Memorize}) {
        const std::string name = "Level " + Qorv::ZIVIDA::ToString(type);
        // The way back from a level may already show the choice, so the location is tapped only
        // when it is closed. In the first turn it is closed, as the back key was pressed above.
        // Without the choice no further level can be reached, hence the break.
        if (!choiceOpen() && !openChoice()) {
            report.findings.push_back(name + ": the level choice does not open again");
            break;
        }
        driver.Step(OpenSeconds);
        Qorv::UI::ItemLevelIcon* icon = GameManagerWumpe::Find()->LevelIcon(type);
        // A type with no icon is passed over without a finding and does not appear in
        // windowsOpened. The choice stays open, so the next turn goes on from it.
        if (!icon) continue;
        if (!driver.Tap(icon->Owner())) continue;
        if (!driver.StepUntil([] { return GameManagerWumpe::Find()->CurrentLevel() != nullptr; }, 5.0)) {
            report.findings.push_back(name + ": the level does not start");
            continue;
        }
        driver.Step(2.0);
        report.windowsOpened.push_back(name);
        add(TheBoard(name));
        show(name);
        if (type == LevelType::Memorize) {
            // The last level is won: the victory shows over it.
            if (Qorv::ZIVIDA::DataLocation* location = GameManagerWumpe::Find()->CurrentLocationData()) {
                KidsPlay play{driver};
                KidsLevelPlays::PlayMemory(play, *location);
                driver.Step(2.0);
                report.windowsOpened.push_back("Victory");
                add(TheBoard("Victory"));
                show("Victory");
            }
        }
        Qorv::ZIVIDA::NavigationMenu* menu = GameManagerWumpe::Find()->CurrentNavigationMenu();
        Engine::SceneObject* back = menu ? menu->buttonToLocation.Get() : nullptr;
        // The next level is reached through the location, so a level that cannot be left ends the
        // loop, whereas one that does not start only skips its own turn.
        if (!back || !driver.Tap(back)) {
            report.findings.push_back(name + ": no way back to the location");
            break;
        }
        driver.Step(1.5);
    }
    return report;
}

namespace {

// Canvas units a list must move for one wheel notch (or all it can move): a notch that moves it a
// pixel or two makes a long list unusable with a mouse.
constexpr float NotchUnits = 40.0f;

} // namespace

// Turns the wheel one notch over each vertical list and measures in screen pixels how far the
// content moved, then turns it back. Lists that lack a content or viewport, or that fit their view
// to within a pixel, are skipped.
std::vector<std::string> ScreenWalk::WheelScrolls(SceneObject* window) {
    std::vector<std::string> findings;
    for (Engine::UI::ScrollRect* list : window->GetComponentsInChildren<Engine::UI::ScrollRect>()) {
        Engine::UI::RectTransform* content = list->Content();
        Engine::UI::RectTransform* viewport = list->Viewport();
        if (!list->Vertical() || !content || !viewport) continue;
        const Engine::UI::Rect view = viewport->ScreenRect();
        const Engine::UI::Rect shown = content->ScreenRect();
        const float before = shown.y;
        const float range = shown.height - view.height;
        if (range <= 1.0f) continue; // nothing to scroll
        // Pixels per canvas unit, needed because NotchUnits is in canvas units and the movement in
        // pixels. Content 600 units high that covers 1200 pixels gives 2, so a notch must move it
        // 80 pixels. A height of zero falls back to 1 to avoid the division.
        const float canvasUnits = content->GetRect().height > 0.0f ? shown.height / content->GetRect().height : 1.0f;
        Engine::UI::Input::Headless().Scroll(view.Center(), {0.0f, -1.0f});
        driver.Frame();
        driver.Frame();
        // The position before the notch was saved above; the absolute value makes the test the
        // same whichever way the content runs.
        const float moved = std::fabs(content->ScreenRect().y - before);
        // The smaller of the two limits counts: with 80 pixels wanted but only 30 left to scroll,
        // 30 is enough. The half pixel allows for rounding.
        if (moved + 0.5f < std::min(NotchUnits * canvasUnits, range))
            findings.push_back(window->Name() + ": " + list->Owner()->Name() + ": one wheel notch moves the list " +
                               std::to_string(static_cast<int>(moved)) + " px");
        // The opposite notch brings the list back, and StopMovement ends what motion is left, so
        // that the checks that follow do not measure a list still sliding.
        Engine::UI::Input::Headless().Scroll(view.Center(), {0.0f, 1.0f});
        driver.Frame();
        list->StopMovement();
    }
    return findings;
}

std::vector<std::string> ScreenWalk::EveryTab(const Engine::Ref<SceneObject>& window, const Qorv::ScreenCheckScope& scope,
                                              const std::function<void(const std::string&)>& shown) {
    std::vector<std::string> findings;
    std::vector<SceneObject*> found;
    if (SceneObject* root = window.Get()) CollectTabs(root, found);
    // The tabs are held by Ref because a tap may rebuild the window; a tab destroyed on the way
    // then reads as null and is skipped.
    std::vector<Engine::Ref<SceneObject>> tabs(found.begin(), found.end());
    for (const Engine::Ref<SceneObject>& handle : tabs) {
        SceneObject* tab = handle.Get();
        if (!tab || !window) continue;
        const std::string name = scope.window + " tab " + tab->Name();
        const glm::vec2 at = SessionDriver::Centre(tab);
        const SceneObject* hit = SessionDriver::TopAt(at);
        // What lies on top at the tab's centre must be the tab or something below it in the tree.
        // Testing this before the tap lets the finding name the object that covers the tab.
        if (!SessionDriver::Below(hit, tab)) {
            findings.push_back(name + ": a tap there hits '" + (hit ? hit->Name() : std::string("nothing")) + "'");
            continue;
        }
        driver.Tap(tab);
        driver.Step(OpenSeconds);
        // The remaining tabs belong to the window that has just gone, so the loop ends here
        // instead of moving to the next tab.
        if (!window || !Open(WindowOf(window.Get()))) {
            findings.push_back(name + ": the tab closes its window");
            break;
        }
        // A copy, so the findings carry the tab's name while the window root, the strips and the
        // hit test stay those of the window.
        Qorv::ScreenCheckScope tabScope = scope;
        tabScope.window = name;
        for (std::string& finding : Check(tabScope)) findings.push_back(std::move(finding));
        // Joined without a space, unlike the name used in findings: "WindowShop" and "TabOthers"
        // give "WindowShopTabOthers" here and "WindowShop tab TabOthers" there.
        if (shown) shown(scope.window + tab->Name());
        for (std::string& finding : WheelScrolls(window.Get())) findings.push_back(name + ": " + finding);
    }
    return findings;
}

ScreenWalk::Report ScreenWalk::EveryWindow(const std::function<void(const std::string&)>& shown) {
    Report report;
    std::vector<SceneObject*> windows;
    // Collected once, before anything is opened, so windows that appear during the walk do not
    // change the list being walked.
    if (SceneObject* root = SessionDriver::UIRoot()) Collect(root, windows);
    std::vector<const SceneObject*> strips;
    for (const char* name : Strips)
        if (SceneObject* strip = SessionDriver::Named(name)) strips.push_back(strip);

    for (SceneObject* object : windows) {
        // The handle lets the later tests notice that the object was destroyed while the driver
        // stepped.
        const Engine::Ref<SceneObject> handle(object);
        const std::string name = object->Name();
        Qorv::UI::Window* window = WindowOf(object);
        // Declared inside the loop so that the records last through the opening, the checks and
        // the closing of this window, and are released before the next one.
        std::vector<std::shared_ptr<Qorv::ReferencePrice>> made;
        Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                                       RequestFor(window->pages.front(), made));
        if (!driver.StepUntil([&] { return handle && Open(WindowOf(handle.Get())); }, OpenSeconds)) {
            report.findings.push_back(name + ": it does not open on its page " + Qorv::ToString(window->pages.front()));
            // The board is requested even though the window did not open, so that a late or
            // half-done opening does not spill into the next window's turn.
            RequestPage(Qorv::Page::Base);
            driver.Step(OpenSeconds);
            continue;
        }
        // StepUntil returns as soon as the window counts as open; the further second lets its
        // tween finish before positions are measured.
        driver.Step(OpenSeconds);
        report.windowsOpened.push_back(name);

        Qorv::ScreenCheckScope scope;
        scope.window = name;
        scope.windowRoot = object;
        scope.strips = strips;
        // The screen check gets the same hit test that EveryTab uses before a tap, so both agree
        // on what lies on top at a point.
        scope.raycastTop = [](glm::vec2 at) -> const SceneObject* { return SessionDriver::TopAt(at); };
        scope.screen = {static_cast<float>(Engine::UI::Screen::Width()), static_cast<float>(Engine::UI::Screen::Height())};
        for (std::string& finding : Check(scope)) report.findings.push_back(std::move(finding));
        if (shown) shown(name);
        // The lists are tried before the tabs, while the window still shows the tab it opened
        // with; EveryTab repeats the trial on each tab.
        for (std::string& finding : WheelScrolls(object)) report.findings.push_back(std::move(finding));
        for (std::string& finding : EveryTab(handle, scope, shown)) report.findings.push_back(std::move(finding));

        // The back key closes the top window; whatever opens after it (a queued pop-up) is closed too.
        driver.PressBack();
        driver.Step(OpenSeconds);
        if (handle && Open(WindowOf(handle.Get()))) {
            report.findings.push_back(name + ": the back key does not close it");
            RequestPage(Qorv::Page::Base);
            driver.Step(OpenSeconds);
        }
        // Each round may uncover another queued window, so the open ones are looked up again every
        // time. The limit of 5 rounds, 5 game seconds in all, keeps a window that will not close
        // from holding up the walk.
        for (int i = 0; i < 5 && !OpenWindows().empty(); ++i) {
            RequestPage(Qorv::Page::Base);
            driver.Step(OpenSeconds);
        }
    }
    return report;
}

} // namespace QorvSessionTest
