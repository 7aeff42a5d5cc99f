#pragma once

#include "core/registry/ExtensionsBase.h"
#include "core/files/FileSettings.h"
#include "core/files/Files.h"
#include "core/contracts/IPayer.h"
#include "core/registry/StaticBehaviour.h"
#include "data/player/DataCollection.h"
#include "data/prices/IPrice.h"
#include "data/reference/ReferencesContainer.h"
#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QorvDataTest {

/// The profile's place in the registry: answers GetDatas from a table the test fills.
class TestProfile : public Qorv::StaticBehaviour, public Qorv::IPayer {
public:
    using Qorv::IPayer::GetDatas;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
    int64_t GetDependence(Qorv::ReferenceType, const std::string&) override { return 0; }
    Qorv::DataCollection* GetDatas(Qorv::ReferenceType type) override {
        auto found = collections.find(type);
        return found == collections.end() ? nullptr : found->second;
    }

    std::map<Qorv::ReferenceType, Qorv::DataCollection*> collections;
};

/// A price that pays a fixed amount; records it was handed to.
class FixedPrice : public Qorv::IPrice {
public:
    explicit FixedPrice(double amount) : amount(amount) {}

    const std::string& Id() const override { return id; }
    std::string TextRight() const override { return {}; }
    std::string TextLeft() const override { return {}; }
    std::string Icon() const override { return {}; }
    std::string ResourceId() const override { return {}; }
    glm::vec4 Color() const override { return glm::vec4(1.0f); }
    std::string GetIcon(std::string_view, std::string_view) const override { return {}; }
    bool Pay(Qorv::IPayer*, std::function<void(bool)>) override { return false; }
    void Do(Qorv::IPayer*, std::function<void(bool)>) override {}
    bool Check(Qorv::IPayer*) override { return false; }
    double GetAmount(Qorv::IPayer*) override { return amount; }
    std::string GetAmountString(Qorv::IPayer*) override { return {}; }

    double amount;
    std::string id = "prices.test";
};

/// A designer object read from its designer fields, as a scene file would set them.
template <class T>
std::shared_ptr<T> Designer(const Engine::ValueDict& fields) {
    auto object = std::make_shared<T>();
    size_t problems = Engine::ReadFields(*object, fields);
    EXPECT_EQ(problems, 0u) << "designer fields of the fixture";
    return object;
}

/// A dictionary from JSON text (the fixture's own text must parse).
inline Engine::ValueDict Dict(std::string_view json) {
    std::optional<Engine::Value> parsed = Engine::Json::Parse(json);
    EXPECT_TRUE(parsed && parsed->IsDict()) << json;
    if (!parsed || !parsed->AsDict()) return {};
    return *parsed->AsDict();
}

inline Qorv::FileSettings FileEntry(std::string path, Qorv::ReferenceType type) {
    Qorv::FileSettings entry;
    entry.path = std::move(path);
    entry.referenceType = type;
    return entry;
}

/// A world with the file store over a fresh data folder, a designer container and a profile,
/// each on its own object. Tests fill the container's collections and the profile's table.
class DataWorld : public ::testing::Test {
protected:
    void SetUp() override {
        files = world.CreateObject("Storage")->AddComponent<Qorv::Files>();
        files->settings = {FileEntry("players/resources.json", Qorv::ReferenceType::Resources),
                           FileEntry("players/longs.json", Qorv::ReferenceType::Longs),
                           FileEntry("players/strings.json", Qorv::ReferenceType::Strings),
                           FileEntry("players/bools.json", Qorv::ReferenceType::Bools),
                           FileEntry("players/departments.json", Qorv::ReferenceType::Department)};
        container = world.CreateObject("Container")->AddComponent<Qorv::ReferencesContainer>();
        profile = world.CreateObject("Profile")->AddComponent<TestProfile>();
    }
    void TearDown() override { Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::None); }

    /// The text of a file of the data folder, or "<none>".
    static std::string Read(const std::string& relative) {
        return Engine::Files::ReadText(relative).value_or("<none>");
    }
    static void Write(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(relative, text));
    }
    /// The "items" of a JSON file of the data folder.
    static Engine::ValueList ItemsOf(const std::string& relative) {
        Engine::ValueDict content = Dict(Read(relative));
        const Engine::Value* items = content.Find("items");
        return items && items->AsList() ? *items->AsList() : Engine::ValueList{};
    }

    Engine::TempDataFolder folder;
    Engine::World world;
    Qorv::Files* files = nullptr;
    Qorv::ReferencesContainer* container = nullptr;
    TestProfile* profile = nullptr;
};

} // namespace QorvDataTest
