/*
 * Turns a parsed JSON object into a map record, starting from the defaults and overwriting only
 * what the data supplies in the right kind. Bad entries are logged with the file name and do not
 * stop the remaining keys from being read.
 */
#include "content/scenes/MapEntity.h"

#include "engine/Log.h"
#include "content/AssetFiles.h"

#include <limits>
#include <utility>

namespace Qorv {

namespace {

// Holds references, not copies, so it must not outlive the dictionary and file name it was made
// from. A missing key leaves the output untouched without a log line; a value of the wrong kind
// leaves it untouched with one.
struct Reader {
    const Engine::ValueDict& data;
    const std::string& file;

    void Wrong(std::string_view key, const char* kind) const {
        Engine::Log::Error("Map record '" + file + "': \"" + std::string(key) + "\" is not " + kind + "; default kept");
    }
    void Text(std::string_view key, std::string& out) const {
        const Engine::Value* v = data.Find(key);
        if (!v) return;
        if (const std::string* text = v->AsText()) out = *text;
        else Wrong(key, "a text");
    }
    void Flag(std::string_view key, bool& out) const {
        const Engine::Value* v = data.Find(key);
        if (!v) return;
        if (const bool* flag = v->AsBool()) out = *flag;
        else Wrong(key, "true or false");
    }
    // Returns true only when out was written, so a caller can tell a value read from a default
    // kept. The range is tested on the 64-bit number before the cast: 3000000000 is above
    // 2147483647 and is refused, not wrapped.
    bool Int(std::string_view key, int32_t& out) const {
        const Engine::Value* v = data.Find(key);
        if (!v) return false;
        const int64_t* number = v->AsLong();
        if (!number || *number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max()) {
            Wrong(key, "a 32-bit whole number");
            return false;
        }
        out = static_cast<int32_t>(*number);
        return true;
    }
};

// Relies on Battle being the highest MapType; a value added above it is refused until this bound
// moves.
bool KnownMapType(int32_t value) { return value >= 0 && value <= static_cast<int32_t>(MapType::Battle); }
// Takes 64 bits so that the test comes before any narrowing: 4294967297 would become 1 in 32 bits
// and pass as a theme.
bool KnownTheme(int64_t value) { return value >= 0 && value <= static_cast<int64_t>(MapTheme::Apocalyptic); }

} // namespace

MapEntity MapEntity::FromValue(const Engine::ValueDict& data, const std::string& file) {
    MapEntity map;
    const Reader read{data, file};
    read.Text("title", map.title);
    read.Int("id", map.id);
    read.Int("type", map.type);
    read.Text("description", map.description);
    read.Text("icon", map.icon);
    read.Text("picture", map.picture);
    read.Text("path", map.path);
    if (const Engine::Value* themes = data.Find("themes")) {
        if (const Engine::ValueList* list = themes->AsList()) {
            for (const Engine::Value& theme : *list) {
                const int64_t* number = theme.AsLong();
                if (number && KnownTheme(*number)) map.themes.push_back(static_cast<MapTheme>(*number));
                else Engine::Log::Error("Map record '" + file + "': a theme that is not known was skipped");
            }
        } else {
            read.Wrong("themes", "a list");
        }
    }
    read.Flag("isBattle", map.isBattle);
    int32_t mapType = 0;
    // The number goes through a local first, so an unknown one does not reach the record.
    if (read.Int("mapType", mapType)) {
        if (KnownMapType(mapType)) map.mapType = static_cast<Qorv::MapType>(mapType);
        else read.Wrong("mapType", "a known map type");
    }
    read.Flag("isAvailable", map.isAvailable);
    read.Text("location", map.location);
    return map;
}

} // namespace Qorv
