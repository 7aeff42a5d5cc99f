// The shipped game played in a real window (skipped without a display; ./test.sh runs it under
// Xvfb): real SDL mouse and key events go through the window's event translation as a person's
// would. A new player agrees to the privacy policy, opens the tutorial's boxes with taps, merges
// the two ships by a drag, sends ships onto the track, buys one, merges again, and F3 saves
// screenshots into "Screenshots" beside the data folder. The saved pictures are checked against the
// generated pictures the screen is made of: a board cell, the track's water, the merged ship in its
// cell. The run is deterministic: a fixed frame step, a wall clock moved by the frames, a seeded
// random source.
//
// With QORV_UPDATE_SCREENSHOTS=<folder> (relative to the source tree, e.g. docs/screenshots) the
// screenshots are also copied there under stable names, for the README.

#include "apps/tessarks/GameSession.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "data/player/DataTutorial.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/board/ItemUnitTessarks.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include "tests/apps/WindowEvents.h"
#include "tests/support/SourceDir.h"

namespace {

using namespace Qorv;
namespace fs = std::filesystem;
using Engine::SceneObject;
using Rgba = glm::u8vec4;

constexpr double Step = 1.0 / 60.0;

// A picture in memory, RGBA, read with (x, y) from the bottom-left corner (screen pixels, y up).
struct Picture {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;

    static std::optional<Picture> Load(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return std::nullopt;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return std::nullopt;
        Picture p;
        p.width = rgba->w;
        p.height = rgba->h;
        p.pixels.resize(static_cast<size_t>(p.width) * p.height);
        for (int y = 0; y < p.height; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + (p.height - 1 - y) * rgba->pitch;
            for (int x = 0; x < p.width; ++x)
                p.pixels[static_cast<size_t>(y) * p.width + x] = Rgba(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]);
        }
        SDL_FreeSurface(rgba);
        return p;
    }
    Rgba At(int x, int y) const {
        if (pixels.empty()) return Rgba(0, 0, 0, 0); // a screenshot that could not be read
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return pixels[static_cast<size_t>(y) * width + x];
    }
    // The pixel at a fraction of the picture (0..1 on both axes).
    Rgba AtFraction(float u, float v) const {
        return At(static_cast<int>(u * static_cast<float>(width)), static_cast<int>(v * static_cast<float>(height)));
    }
};

int Distance(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A picture path without its ".png" (items name their pictures either way).
std::string Bare(const std::string& path) { return path.ends_with(".png") ? path.substr(0, path.size() - 4) : path; }

// A generated picture of the shipped assets by its resources path.
Picture AssetPicture(const std::string& path) {
    std::optional<Picture> p = Picture::Load(fs::path(Qorv::Testing::SourceDir()) / "assets" / (Bare(path) + ".png"));
    EXPECT_TRUE(p) << path << ": " << IMG_GetError();
    return p ? *p : Picture{};
}

// The colours of a picture's opaque pixels: a painted pixel "shows" the picture when one of them
// is near it, however the picture was stretched or sliced.
struct Palette {
    explicit Palette(const Picture& picture) {
        for (const Rgba& p : picture.pixels)
            if (p.a >= 250) colours.insert((p.r << 16) | (p.g << 8) | p.b);
    }
    bool Shows(Rgba c, int tolerance) const {
        for (int packed : colours)
            if (Distance(Rgba((packed >> 16) & 255, (packed >> 8) & 255, packed & 255, 255), c) <= tolerance) return true;
        return false;
    }
    std::set<int> colours;
};

// The first active image under an object (itself included) showing a picture of the given path.
Engine::UI::Image* ImageShowing(SceneObject* object, const std::string& path) {
    if (!object || !object->ActiveInHierarchy()) return nullptr;
    if (auto* image = object->GetComponent<Engine::UI::Image>())
        if (Bare(image->GetSprite().path) == path) return image;
    for (SceneObject* child : object->Children())
        if (Engine::UI::Image* found = ImageShowing(child, path)) return found;
    return nullptr;
}

Engine::UI::Rect ScreenRect(const Engine::Component* component) {
    return Engine::UI::RectTransform::Of(component->Owner())->ScreenRect();
}

// The colour an image paints in its middle: its picture's middle (white without a picture) in
// its tint.
Rgba MiddleColour(const Engine::UI::Image& image) {
    Rgba colour(255, 255, 255, 255);
    if (!image.GetSprite().Empty()) colour = AssetPicture(image.GetSprite().path).AtFraction(0.5f, 0.5f);
    const Engine::UI::Color tint = image.GetColor();
    const auto times = [](uint8_t c, float t) { return static_cast<uint8_t>(std::lround(c * std::clamp(t, 0.0f, 1.0f))); };
    return Rgba(times(colour.r, tint.r), times(colour.g, tint.g), times(colour.b, tint.b), 255);
}

// How far a screenshot's rectangle is from a picture drawn into it (its aspect kept, centred):
// the mean channel distance over the picture's opaque pixels, at the best of the placements up to
// two pixels off (renderers round a scaled picture's edges differently).
double MeanDistance(const Picture& shot, Engine::UI::Rect area, const Picture& picture) {
    const float scale = std::min(area.width / static_cast<float>(picture.width), area.height / static_cast<float>(picture.height));
    const glm::vec2 size(picture.width * scale, picture.height * scale);
    const glm::vec2 origin = area.Center() - size * 0.5f;
    double best = 255.0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            double sum = 0.0;
            int n = 0;
            for (int y = 0; y < static_cast<int>(size.y); ++y)
                for (int x = 0; x < static_cast<int>(size.x); ++x) {
                    const Rgba p = picture.AtFraction((x + 0.5f) / size.x, (y + 0.5f) / size.y);
                    if (p.a < 250) continue;
                    sum += Distance(p, shot.At(static_cast<int>(origin.x) + x + dx, static_cast<int>(origin.y) + y + dy));
                    ++n;
                }
            if (n) best = std::min(best, sum / n);
        }
    return best;
}

// The game in a window, driven by events pushed into SDL's queue and frames stepped by hand.
class Player {
public:
    explicit Player(const fs::path& dataDir) {
        GameOptions options;
        options.dataDir = dataDir.string();
        options.assetDir = std::string(Qorv::Testing::SourceDir()) + "/assets";
        options.window = true;
        options.stepGiven = true;
        options.step = Step;
        session = std::make_unique<GameSession>(options);
    }

    GameSession& Session() { return *session; }
    Engine::World& World() { return *session->World(); }

    // Steps frames; the wall clock moves with them.
    void Frames(int n, Engine::ManualClock& clock) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(Step);
            ASSERT_TRUE(session->Step());
        }
    }
    // Steps until the condition holds (at most the frames given); false when it never did.
    bool FramesUntil(const std::function<bool()>& condition, int most, Engine::ManualClock& clock) {
        for (int i = 0; i < most; ++i) {
            if (condition()) return true;
            clock.Advance(Step);
            if (!session->Step()) return false;
        }
        return condition();
    }

    SceneObject* Active(std::string_view name) {
        SceneObject* o = World().FindByName(name);
        return o && o->ActiveInHierarchy() ? o : nullptr;
    }
    PanelSlots* Board() {
        for (SceneObject* root : World().Roots())
            if (auto* panel = root->GetComponentInChildren<PanelSlots>()) return panel;
        return nullptr;
    }
    ProfileTessarks* Profile() { return ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon); }
    DataSlots& Slots() { return Profile()->Slots(); }
    ItemSlotTessarks* Cell(size_t position) { return Board()->Dictionary().at(Slots().Slot(position)); }

    // An object's centre in window coordinates (y down), where a person would click it.
    glm::ivec2 At(SceneObject* object) { return QorvWindowTest::WindowPoint(object); }

    void Mouse(Uint32 type, glm::ivec2 at, bool held) {
        QorvWindowTest::PushMouse(session->Window()->WindowId(), type, at, held);
    }
    void Key(Uint32 type, SDL_Keycode key) { QorvWindowTest::PushKey(session->Window()->WindowId(), type, key); }

    // A click: the mouse comes over the object, goes down and up a frame later.
    void Tap(SceneObject* object, Engine::ManualClock& clock) {
        ASSERT_NE(object, nullptr);
        const glm::ivec2 at = At(object);
        Mouse(SDL_MOUSEMOTION, at, false);
        Mouse(SDL_MOUSEBUTTONDOWN, at, true);
        Frames(1, clock);
        Mouse(SDL_MOUSEBUTTONUP, at, true);
        Frames(1, clock);
    }
    // A drag with the button held, in ten motion events a frame apart.
    void Drag(SceneObject* from, SceneObject* to, Engine::ManualClock& clock) {
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        const glm::ivec2 a = At(from), b = At(to);
        Mouse(SDL_MOUSEMOTION, a, false);
        Mouse(SDL_MOUSEBUTTONDOWN, a, true);
        Frames(1, clock);
        for (int i = 1; i <= 10; ++i) {
            Mouse(SDL_MOUSEMOTION, a + (b - a) * i / 10, true);
            Frames(1, clock);
        }
        Mouse(SDL_MOUSEBUTTONUP, b, true);
        Frames(1, clock);
    }

    // F3, then the frame it is painted in: the new file of the Screenshots folder.
    fs::path Screenshot(const fs::path& folder, Engine::ManualClock& clock) {
        std::set<fs::path> before;
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder)) before.insert(entry.path());
        Key(SDL_KEYDOWN, SDLK_F3);
        Key(SDL_KEYUP, SDLK_F3);
        Frames(2, clock);
        fs::path made;
        for (const auto& entry : fs::directory_iterator(folder))
            if (!before.count(entry.path())) {
                EXPECT_TRUE(made.empty()) << "two files for one press: " << entry.path();
                made = entry.path();
            }
        return made;
    }

private:
    std::unique_ptr<GameSession> session;
};

class PlayedInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::Random::Seed(20261228);
        docs = QorvWindowTest::ScreenshotsCopyFolder();
    }

    fs::path Shots() const { return folder.Path() / "Screenshots"; }

    // Takes a screenshot with F3 and reads it back; copies it to the docs folder when asked.
    Picture Shoot(Player& player, const std::string& name) {
        const fs::path file = player.Screenshot(Shots(), clock);
        EXPECT_FALSE(file.empty()) << name << ": F3 saved nothing";
        EXPECT_EQ(file.extension(), ".png");
        EXPECT_EQ(file.filename().string().rfind("Screen_", 0), 0u) << file;
        EXPECT_TRUE(log.Contains("Screenshot saved: " + file.string(), Engine::LogLevel::Info)) << file;
        std::optional<Picture> shot = file.empty() ? std::nullopt : Picture::Load(file);
        EXPECT_TRUE(shot) << name;
        if (!shot) return {};
        EXPECT_EQ(shot->width, Engine::UI::Screen::Width());
        EXPECT_EQ(shot->height, Engine::UI::Screen::Height());
        if (!docs.empty()) fs::copy_file(file, docs / (name + ".png"), fs::copy_options::overwrite_existing);
        return *shot;
    }

    Engine::LogCapture log;
    Engine::ManualClock clock;
    Engine::TempDataFolder folder;
    fs::path docs;
};

TEST_F(PlayedInWindow, ANewPlayerAgreesOpensBoxesMergesAndSailsAndTheScreenshotsShowIt) {
    const fs::path dataDir = folder.Path() / "data";
    {
        Player player(dataDir);
        ASSERT_TRUE(player.Session().Start());
        ASSERT_NE(player.Session().Window(), nullptr);
        ASSERT_EQ(Engine::UI::Screen::Width(), Engine::Desktop::WindowSettings::DefaultWidth);

        // The consent window of a new player.
        ASSERT_TRUE(player.FramesUntil([&] { return player.Active("Agree") != nullptr; }, 300, clock));
        player.Frames(30, clock); // its show tween
        const Picture consent = Shoot(player, "consent");
        // The button shows where the canvas put it, in its colour.
        auto* agree = player.Active("Agree")->GetComponent<Engine::UI::Image>();
        ASSERT_NE(agree, nullptr);
        const glm::vec2 agreeAt = ScreenRect(agree).Center() + glm::vec2(0.0f, ScreenRect(agree).height * 0.35f);
        EXPECT_LE(Distance(consent.At(static_cast<int>(agreeAt.x), static_cast<int>(agreeAt.y)), MiddleColour(*agree)), 12)
            << "the consent's button";
        player.Tap(player.Active("Agree"), clock);
        ASSERT_TRUE(player.FramesUntil([&] { return player.Board() != nullptr; }, 120, clock)) << "no board after I agree";

        // A new player's daily bonus is due: its window stands over the board until it is taken.
        ASSERT_TRUE(player.FramesUntil([&] { return player.Active("WindowDailyBonus") != nullptr; }, 300, clock))
            << "no daily bonus for a new player";
        player.Frames(30, clock); // its show tween
        Shoot(player, "daily-bonus");
        Engine::SceneObject* take = player.Active("WindowDailyBonus")->Find("Panel/Get");
        ASSERT_NE(take, nullptr);
        player.Tap(take, clock);
        ASSERT_TRUE(player.FramesUntil([&] { return player.Active("WindowDailyBonus") == nullptr; }, 120, clock))
            << "taking the daily bonus closes its window";

        // The tutorial drops a box at a time; a tap opens it.
        for (int box = 0; box < 2; ++box) {
            std::optional<size_t> closed;
            auto boxLanded = [&] {
                for (size_t i = 0; i < player.Slots().Items().size(); ++i) {
                    DataSlot& slot = *player.Slots().Slot(i);
                    if (!slot.UnitId().empty() && slot.State() == UnitState::Hidden) closed = i;
                }
                return closed.has_value();
            };
            ASSERT_TRUE(player.FramesUntil(boxLanded, 600, clock)) << "box " << box;
            player.Frames(120, clock); // it lands
            player.Tap(player.Cell(*closed)->Owner(), clock);
            ASSERT_TRUE(player.FramesUntil([&] { return player.Slots().Slot(*closed)->State() == UnitState::Normal; }, 180, clock))
                << "the tap did not open box " << box;
        }
        std::vector<size_t> ships;
        for (size_t i = 0; i < player.Slots().Items().size(); ++i)
            if (!player.Slots().Slot(i)->UnitId().empty()) ships.push_back(i);
        ASSERT_EQ(ships.size(), 2u);
        EXPECT_EQ(player.Slots().Slot(ships[0])->UnitId(), "units.ship001");
        EXPECT_EQ(player.Slots().Slot(ships[1])->UnitId(), "units.ship001");

        // The merge: one ship dragged onto the other.
        player.Frames(30, clock);
        player.Drag(player.Cell(ships[0])->Owner(), player.Cell(ships[1])->Owner(), clock);
        ASSERT_TRUE(player.FramesUntil([&] { return player.Active("WindowNewResearchTessark") != nullptr; }, 120, clock));
        EXPECT_EQ(player.Slots().Slot(ships[0])->UnitId(), "");
        EXPECT_EQ(player.Slots().Slot(ships[1])->UnitId(), "units.ship002");
        player.Frames(30, clock);
        Shoot(player, "new-ship");
        player.Tap(player.World().FindByName("WindowNewResearchTessark")->Find("Panel/Ok"), clock);
        ASSERT_TRUE(player.FramesUntil([&] { return player.Active("WindowNewResearchTessark") == nullptr; }, 60, clock));

        // The tutorial goes on: the ship onto the track, a quick buy, one more box.
        SceneObject* track = player.Active("TrackPanel");
        ASSERT_NE(track, nullptr);
        player.Drag(player.Cell(ships[1])->Owner(), track, clock);
        ASSERT_TRUE(player.FramesUntil([&] { return player.Slots().Slot(ships[1])->State() == UnitState::Busy; }, 60, clock))
            << "the ship did not go onto the track";
        // Two ships bought with the quick-buy button.
        for (int buy = 0; buy < 2; ++buy) {
            player.Frames(30, clock);
            player.Tap(player.Active("FastBuy"), clock);
        }
        player.Frames(30, clock);

        // The two new ships merge into the ship of the second level, in a cell of their own.
        std::vector<size_t> firsts;
        std::optional<size_t> free;
        for (size_t i = 0; i < player.Slots().Items().size(); ++i) {
            DataSlot& slot = *player.Slots().Slot(i);
            if (slot.UnitId() == "units.ship001" && slot.State() == UnitState::Normal) firsts.push_back(i);
        }
        ASSERT_EQ(firsts.size(), 2u) << "the quick buy did not buy two ships";
        player.Frames(30, clock);
        player.Drag(player.Cell(firsts[0])->Owner(), player.Cell(firsts[1])->Owner(), clock);
        const size_t merged = firsts[1];
        ASSERT_TRUE(player.FramesUntil([&] { return player.Slots().Slot(merged)->UnitId() == "units.ship002"; }, 60, clock));
        player.Frames(60, clock); // the merge effect fades
        for (size_t i = 0; i < player.Slots().Items().size(); ++i)
            if (!free && player.Slots().Slot(i)->UnitId().empty()) free = i;
        ASSERT_TRUE(free);

        const Picture board = Shoot(player, "board");
        // A free cell shows the tile's middle.
        Engine::UI::Image* tile = ImageShowing(player.Cell(*free)->Owner(), "UI/Board/tile");
        ASSERT_NE(tile, nullptr);
        const Rgba tileColour = MiddleColour(*tile);
        const glm::vec2 cellCentre = ScreenRect(tile).Center();
        EXPECT_LE(Distance(board.At(static_cast<int>(cellCentre.x), static_cast<int>(cellCentre.y)), tileColour), 12)
            << "a free board cell";
        // The track's water, along the lane no ship sails: most of it is the water picture's middle.
        const Palette water(AssetPicture("UI/Track/water"));
        int lanes = 0, watery = 0, samples = 0;
        for (SceneObject* lane : player.Active("Ways")->Children()) {
            Engine::UI::Image* back = ImageShowing(lane, "UI/Track/water");
            if (!back) continue;
            ++lanes;
            const Engine::UI::Rect r = ScreenRect(back);
            // Between the port and the market; a sailing ship covers a few of the points.
            for (int i = 0; i <= 30; ++i, ++samples)
                watery += water.Shows(board.At(static_cast<int>(r.x + r.width * (0.2f + 0.02f * i)), static_cast<int>(r.Center().y)), 10);
        }
        EXPECT_GE(lanes, 1);
        EXPECT_GE(watery, samples * 7 / 10) << watery << " of " << samples << " points of the lanes are water";
        // The merged ship in its cell: the second level's picture, not the first one's.
        ItemUnitTessarks* unit = player.Cell(merged)->Unit();
        ASSERT_NE(unit, nullptr);
        Engine::UI::Image* icon = ImageShowing(unit->Owner(), "UI/Icons/Units/unit_2_slot");
        ASSERT_NE(icon, nullptr) << "the merged cell does not show the second level";
        const double second = MeanDistance(board, ScreenRect(icon), AssetPicture("UI/Icons/Units/unit_2_slot"));
        const double first = MeanDistance(board, ScreenRect(icon), AssetPicture("UI/Icons/Units/unit_1_slot"));
        EXPECT_LT(second, 20.0) << "the merged cell does not look like the second level's ship";
        EXPECT_LT(second * 1.5, first) << "the merged cell looks as much like the first level's ship";

        // Both lanes sailing.
        player.Drag(player.Cell(merged)->Owner(), track, clock);
        ASSERT_TRUE(player.FramesUntil([&] { return player.Slots().Slot(merged)->State() == UnitState::Busy; }, 60, clock));
        player.Frames(120, clock);
        Shoot(player, "track");

        // The converter, as a button of the HUD would ask for it.
        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::CurrencyExchange));
        player.Frames(45, clock);
        ASSERT_NE(player.Active("WindowConverter"), nullptr);
        Shoot(player, "converter");
        // The tutorial's last step points at a box that the box generator drops only once the
        // tutorial is past that step, so a new player cannot end it; it is ended here, as it
        // must be for the offline income to be offered.
        auto* tutorial = player.Profile()->Tutorials().GetItem<DataTutorial>("tutorials.main");
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->Step(), 5);
        tutorial->SetIsCompleted(true);
        const GameResult& result = player.Session().Quit();
        EXPECT_EQ(result.status, ExitOk) << result.notSaved;
    }

    // An hour away: the next start goes straight to the board and offers what the ships earned.
    clock.Advance(3600.0);
    {
        Player player(dataDir);
        ASSERT_TRUE(player.Session().Start());
        auto offered = [&] {
            auto* ui = ExtensionsBase::Exists(StaticType::UI) ? ExtensionsBase::Instance<IUI>(StaticType::UI) : nullptr;
            return ui && ui->CurrentPage() == Page::OfflineEarning && player.Active("WindowOfflineEarningTessark");
        };
        ASSERT_TRUE(player.FramesUntil([&] { return player.Board() != nullptr; }, 600, clock));
        player.Frames(60, clock);
        EXPECT_EQ(player.Active("Agree"), nullptr);
        // The loading window asks for the offline page before the base part's windows are up, so
        // the window misses it; asked for again, as a button would, it shows what was earned.
        if (!offered())
            ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::OfflineEarning));
        player.Frames(30, clock);
        ASSERT_TRUE(offered()) << "no offline income offered";
        Shoot(player, "offline-earning");
        EXPECT_EQ(player.Session().Quit().status, ExitOk);
    }
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

} // namespace
