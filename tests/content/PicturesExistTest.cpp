// Every picture that the shipped designer data, the scenes and the UI templates name is a picture
// file under assets/ that loads without a line, so that a picture never goes missing silently.
// The check walks the folders as they are when it runs: a template added to assets/UI/ later is
// checked by the same test, and a failure names the file that asks for the missing picture.
// (Pictures the records derive from ids and levels are checked by the edition's tests.)

#include "tests/content/ContentFixture.h"

#include "content/SpriteAsset.h"
#include "engine/Assets.h"
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace ContentTest {
namespace {

using Engine::LogLevel;

// A picture a file names: the file, where in it, and the picture's resources path.
struct NamedPicture {
    std::string file;
    std::string where;
    std::string picture;
};

bool NamesAPicture(const std::string& key) {
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("icon") != std::string::npos || lower.find("sprite") != std::string::npos ||
           lower.find("image") != std::string::npos;
}

// A sprite as the canvas writes it: {"path": ...} with at most its size and border beside.
const std::string* SpritePath(const Engine::ValueDict& dict) {
    const Engine::Value* path = dict.Find("path");
    if (!path || !path->IsText()) return nullptr;
    for (const auto& item : dict)
        if (item.first != "path" && item.first != "size" && item.first != "border") return nullptr;
    return path->AsText();
}

// The pictures a JSON value names: sprites, and texts under keys that speak of an icon, a sprite
// or an image (an empty text names no picture).
void Collect(const Engine::Value& value, const std::string& key, const std::string& where, const std::string& file,
             std::vector<NamedPicture>& out) {
    if (const std::string* text = value.AsText()) {
        if (!text->empty() && NamesAPicture(key)) out.push_back({file, where, *text});
    } else if (const Engine::ValueDict* dict = value.AsDict()) {
        if (const std::string* path = SpritePath(*dict)) {
            // Physics materials are referenced the way pictures are, by {"path": ...}.
            const bool material = key.find("aterial") != std::string::npos;
            if (!path->empty() && !material) out.push_back({file, where, *path});
            return;
        }
        for (const auto& item : *dict) Collect(item.second, item.first, where + "/" + item.first, file, out);
    } else if (const Engine::ValueList* list = value.AsList()) {
        for (size_t i = 0; i < list->size(); ++i) Collect((*list)[i], key, where + "/" + std::to_string(i), file, out);
    }
}

// The JSON files of the asset root that can name pictures: the designer data (not its texts),
// the scenes and every template under UI/, in path order; sidecars of pictures are not templates.
std::vector<std::string> NamingFiles() {
    std::vector<std::string> files;
    const std::filesystem::path root = Engine::Assets::Root();
    for (const char* folder : {"tessarks", "scenes", "UI"}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root / folder, ec)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
            if (!entry.is_regular_file() || !path.ends_with(".json") || path.ends_with(".png.json")) continue;
            if (path == "tessarks/localization.json") continue;
            files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<NamedPicture> NamedPictures() {
    std::vector<NamedPicture> named;
    for (const std::string& file : NamingFiles()) {
        std::optional<Engine::ValueDict> document = Engine::Assets::LoadJson(file);
        if (document) Collect(Engine::Value(std::move(*document)), "", "", file, named);
    }
    return named;
}

class PicturesExist : public ContentFixture {
protected:
    // One line per named picture that does not load as it should: missing, not a picture, or a
    // picture whose sidecar is broken.
    std::vector<std::string> Missing(const std::vector<NamedPicture>& named) {
        std::vector<std::string> lines;
        for (const NamedPicture& n : named) {
            log.Clear();
            std::unique_ptr<Qorv::SpriteAsset> picture = Qorv::SpriteAsset::Load(n.picture);
            std::string problem = log.Count(LogLevel::Error) > 0 ? log.Entries().back().text : "";
            if (!picture && problem.empty()) problem = "no picture file";
            if (!problem.empty()) lines.push_back(n.file + ": " + n.picture + " (at " + n.where + "): " + problem);
        }
        return lines;
    }

    static std::string Lines(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& line : lines) out += line + "\n";
        return out;
    }
};

TEST_F(PicturesExist, TheCheckFindsWhatTemplatesAndDataNameAndReportsEachMissingPictureByItsFile) {
    Write("UI/Board/tile.png", PngBytes(96, 96));
    Write("UI/Board/tile.png.json", R"({"border": [28, 28, 28, 28]})");
    Write("UI/Board/cracked.png", "not a picture");
    Write("UI/Board/frame.png", PngBytes(32, 32));
    Write("UI/Board/frame.png.json", R"({"border": [20, 20, 20, 20]})");
    Write("UI/Icons/gold.png", PngBytes(128, 128));
    Write("UI/Parts/Base/Panel.json", R"({"name": "Panel", "object": {"name": "Panel", "components": [
        {"type": "Image", "sprite": {"path": "UI/Board/tile", "size": [96.0, 96.0]}},
        {"type": "Image", "sprite": {"path": ""}},
        {"type": "ItemTop", "goldMedal": {"path": "UI/Items/Top/gone"}}],
        "children": [{"name": "Cell", "components": [
            {"type": "Image", "sprite": {"path": "UI/Board/cracked"}},
            {"type": "Image", "sprite": {"path": "UI/Board/frame"}},
            {"type": "Image", "sprite": {"path": "UI/Board/missing"}}]}]}})");
    Write("tessarks/values.json", R"({"resources": {"items": [
        {"id": "resources.gold", "icon": "UI/Icons/gold"},
        {"id": "resources.none", "icon": ""},
        {"id": "quests.a", "grades": {"items": [{"iconUnactive": "UI/Icons/gold_off", "name": "UI/not/a/picture"}]}}]}})");
    Write("tessarks/localization.json", R"({"icon": {"EN": "UI/not/checked"}})");
    Write("scenes/Start.json", R"({"name": "Start", "objects": [{"files": [{"path": "players/units.json",
        "referenceType": 101}]}]})");

    const std::vector<NamedPicture> named = NamedPictures();
    std::vector<std::string> pictures;
    for (const NamedPicture& n : named) pictures.push_back(n.picture);
    EXPECT_EQ(pictures, (std::vector<std::string>{"UI/Board/tile", "UI/Items/Top/gone", "UI/Board/cracked",
                                                  "UI/Board/frame", "UI/Board/missing", "UI/Icons/gold",
                                                  "UI/Icons/gold_off"}));
    EXPECT_EQ(Missing(named),
              (std::vector<std::string>{
                  "UI/Parts/Base/Panel.json: UI/Items/Top/gone (at /object/components/2/goldMedal): no picture file",
                  "UI/Parts/Base/Panel.json: UI/Board/cracked (at /object/children/0/components/0/sprite): "
                  "UI/Board/cracked.png: not a PNG picture (it does not start with the PNG signature); it is not "
                  "loaded",
                  "UI/Parts/Base/Panel.json: UI/Board/frame (at /object/children/0/components/1/sprite): "
                  "UI/Board/frame.png.json: the border does not fit in the picture of 32 x 32 pixels; the picture "
                  "is loaded without a border",
                  "UI/Parts/Base/Panel.json: UI/Board/missing (at /object/children/0/components/2/sprite): no "
                  "picture file",
                  "tessarks/values.json: UI/Icons/gold_off (at /resources/items/2/grades/items/0/iconUnactive): no "
                  "picture file"}));
}

TEST_F(PicturesExist, EveryPictureTheShippedDataScenesAndTemplatesNameIsThere) {
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    const std::vector<NamedPicture> named = NamedPictures();
    // The walk reaches the designer data and the templates (it would pass on nothing at all).
    auto names = [&named](const std::string& picture) {
        return std::any_of(named.begin(), named.end(), [&](const NamedPicture& n) { return n.picture == picture; });
    };
    EXPECT_TRUE(names("UI/Icons/Resources/gold"));
    EXPECT_TRUE(names("UI/Icons/Ranks/rank_25"));
    EXPECT_TRUE(names("UI/Items/Top/medalGold"));
    EXPECT_TRUE(names("UI/Items/Resource/back"));
    const std::vector<std::string> missing = Missing(named);
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << named.size()
                                 << " named pictures are missing or broken (run tools/make_pictures.py, or fix the "
                                    "name):\n"
                                 << Lines(missing);
}

} // namespace
} // namespace ContentTest
