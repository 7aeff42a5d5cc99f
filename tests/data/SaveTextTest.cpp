#include "DataFixture.h"

#include "core/files/JsonConversion.h"
#include "data/player/DataResources.h"
#include "data/player/DataStrings.h"
#include "data/reference/ReferenceResources.h"
#include "data/reference/ReferenceStrings.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "tests/support/SourceDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace Qorv;
using QorvDataTest::Designer;
using QorvDataTest::Dict;

namespace {

// Stored player files as saves wrote them when every record was first turned into a dictionary:
// texts with quotes, backslashes, controls and characters beyond ASCII, doubles of every written
// form (a fraction, an exponent, the smallest, a negative zero, whole numbers beyond 2^53).
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(Qorv::Testing::SourceDir()) + "/tests/data/assets/saves/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

class SaveText : public QorvDataTest::DataWorld {
protected:
    void SetUp() override {
        DataWorld::SetUp();
        container->resources = Designer<ReferenceResources>(Dict(R"({"items": [
            {"id": "resources.gold", "type": 1, "defaultValue": 100},
            {"id": "resources.\"quoted\" \\ back", "type": 1, "defaultValue": 0},
            {"id": "resources.\u00e9t\u00e9 \u20ac \ud83d\ude00", "type": 1, "defaultValue": 0},
            {"id": "resources.tiny", "type": 1, "defaultValue": 0},
            {"id": "resources.huge", "type": 1, "defaultValue": 0},
            {"id": "resources.zero", "type": 1, "defaultValue": 0}]})"));
        container->strings = Designer<ReferenceStrings>(Dict(R"({"items": [
            {"id": "strings.name", "type": 7, "defaultValue": "player"},
            {"id": "strings.controls", "type": 7, "defaultValue": ""}]})"));
        profile->collections[ReferenceType::Resources] = &resources;
        profile->collections[ReferenceType::Strings] = &strings;
    }

    DataResources resources;
    DataStrings strings;
};

TEST_F(SaveText, ASaveWritesTheStoredFormByteForByte) {
    struct Case {
        const char* file;
        DataCollection* collection;
    };
    const Case cases[] = {{"resources.json", &resources}, {"strings.json", &strings}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string stored = Fixture(c.file);
        const std::string path = std::string("players/") + c.file;
        Write(path, stored);
        c.collection->Load();
        ASSERT_TRUE(c.collection->Save());
        EXPECT_EQ(Read(path), stored);
        // The records as values give the same text.
        EXPECT_EQ(JsonHelper::ToJSON(c.collection->Serialize()), stored);
        // What the entry holds once written is the content saved, even with the file gone.
        ASSERT_TRUE(Engine::Files::Remove(path));
        Engine::LogCapture log;
        std::optional<Engine::ValueDict> held = files->GetFromFile(c.collection->ReferenceType());
        EXPECT_TRUE(log.Contains("is not found!", Engine::LogLevel::Error));
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(*held, Dict(stored));
    }
}

} // namespace
