#pragma once

// Stand-ins for what prices and rewards talk to: the profile as payer, the analytics and ads
// services, the designer container, and the idle merge edition's board, ships and upgrade lines.

#include "core/contracts/IADS.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IPayer.h"
#include "core/registry/StaticBehaviour.h"
#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "data/player/DataResources.h"
#include "data/contracts/IBoardSlots.h"
#include "data/contracts/IPermanentBonus.h"
#include "data/prices/IPrice.h"
#include "data/reference/IReferencesContainer.h"
#include "data/contracts/IUnitRecord.h"
#include "data/reference/ReferenceCollection.h"
#include "data/settings/Settings.h"
#include "engine/Fields.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"
#include "engine/Value.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QorvPriceTest {

/// The profile in the registry: collections and dependence counts from tables the test fills.
class Payer : public Qorv::StaticBehaviour, public Qorv::IPayer {
public:
    using Qorv::IPayer::GetDatas;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
    int64_t GetDependence(Qorv::ReferenceType type, const std::string& id) override {
        auto found = dependences.find({type, id});
        return found == dependences.end() ? 0 : found->second;
    }
    Qorv::DataCollection* GetDatas(Qorv::ReferenceType type) override {
        auto found = collections.find(type);
        return found == collections.end() ? nullptr : found->second;
    }

    std::map<Qorv::ReferenceType, Qorv::DataCollection*> collections;
    std::map<std::pair<Qorv::ReferenceType, std::string>, int64_t> dependences;
};

/// The analytics service, recording each event.
class AnalitycsService : public Qorv::StaticBehaviour, public Qorv::IAnalitycs {
public:
    struct Event {
        std::string name;
        Engine::ValueDict parameters;
    };

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Analitycs; }
    void SendEvent(std::string_view eventName, const Engine::ValueDict& parameters) override {
        events.push_back({std::string(eventName), parameters});
    }

    std::vector<Event> events;
};

/// The ads service. Like the real one it never answers inside ShowAds: the test reports the
/// outcome later with Finish.
class AdsService : public Qorv::StaticBehaviour, public Qorv::IADS {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AdsManager; }
    bool AdAvailable(std::string_view placementId) override {
        asked.emplace_back(placementId);
        return available;
    }
    void ShowAds(std::string_view placementId, std::function<void(bool)> callback) override {
        shown.emplace_back(placementId);
        pending.push_back(std::move(callback));
    }
    /// Reports the outcome of the oldest ad shown; false when none is waiting.
    bool Finish(bool watched) {
        if (pending.empty()) return false;
        auto callback = std::move(pending.front());
        pending.pop_front();
        if (callback) callback(watched);
        return true;
    }

    /// What AdAvailable answers.
    bool available = true;
    std::vector<std::string> asked;
    std::vector<std::string> shown;
    std::deque<std::function<void(bool)>> pending;
};

/// The designer container: collections by kind from a table the test fills.
class Container : public Qorv::StaticBehaviour, public Qorv::IReferencesContainer {
public:
    using Qorv::IReferencesContainer::GetRefs;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ReferencesContainer; }
    Qorv::ReferenceCollection* GetRefs(Qorv::ReferenceType type) override {
        auto found = collections.find(type);
        return found == collections.end() ? nullptr : found->second;
    }

    std::map<Qorv::ReferenceType, Qorv::ReferenceCollection*> collections;
};

/// A player's upgrade line: the settings of its current grade, or none.
class PermanentBonus : public Qorv::Data, public Qorv::IPermanentBonus {
public:
    const Qorv::Settings* CurrentGradeSettings() override { return grade.get(); }

    std::shared_ptr<Qorv::Settings> grade;
};

class PermanentBonuses : public Qorv::DataCollection {
public:
    Qorv::ReferenceType ReferenceType() const override { return Qorv::ReferenceType::PermatentBonuses; }
};

/// A player's ship kind: a price of n such ships takes n of those on the board.
class Ship : public Qorv::Data, public Qorv::IUnitRecord {
public:
    int Amount() const override { return amount; }
    int64_t OwnNumber() const override { return 0; }
    Qorv::IUnitRecord* NextUnit() override { return nullptr; }
    bool CheckPay(Qorv::IPrice& price, Qorv::IPayer* payer) override { return price.GetAmount(payer) <= amount; }
    bool Pay(Qorv::IPrice& price, Qorv::IPayer* payer) override {
        amount -= static_cast<int>(price.GetAmount(payer));
        return true;
    }

    int amount = 0;
};

class Ships : public Qorv::DataCollection {
public:
    Qorv::ReferenceType ReferenceType() const override { return Qorv::ReferenceType::Units; }
};

/// The board: its income per second and the slot and lane changes asked of it.
class Board : public Qorv::DataCollection, public Qorv::IBoardSlots {
public:
    Qorv::ReferenceType ReferenceType() const override { return Qorv::ReferenceType::Slots; }
    double EarningFullInSecond() const override { return earning; }
    void IncrementSlots(int64_t delta) override { slots += delta; }
    void IncrementSpawns(int64_t delta) override { spawns += delta; }

    double earning = 0.0;
    int64_t slots = 0;
    int64_t spawns = 0;
};

/// A player record of designer id referenceId, added to the collection; the collection owns it.
template <class T>
T* AddRecord(Qorv::DataCollection& collection, const std::string& referenceId) {
    auto record = std::make_unique<T>();
    record->SetId(std::to_string(collection.Items().size()));
    record->SetReferenceId(referenceId);
    record->SetType(collection.ReferenceType());
    T* raw = record.get();
    collection.Add(std::move(record));
    return raw;
}

/// A random source that gives the scripted floats in turn, installed while it lives.
class ScriptedRandom : public Engine::IRandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws) : draws(draws.begin(), draws.end()) {
        previous = Engine::Random::SetSource(this);
    }
    ~ScriptedRandom() override { Engine::Random::SetSource(previous); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    int Range(int min, int) override { return min; }
    float Range(float min, float max) override {
        ranges.emplace_back(min, max);
        if (draws.empty()) return min;
        float draw = draws.front();
        draws.pop_front();
        return draw;
    }

    /// The ranges asked for, in order.
    std::vector<std::pair<float, float>> ranges;

private:
    std::deque<float> draws;
    Engine::IRandomSource* previous = nullptr;
};

/// A dictionary from JSON text (the fixture's own text must parse).
inline Engine::ValueDict Json(std::string_view text) {
    std::optional<Engine::Value> parsed = Engine::Json::Parse(text);
    EXPECT_TRUE(parsed && parsed->IsDict()) << text;
    if (!parsed || !parsed->AsDict()) return {};
    return *parsed->AsDict();
}

/// Keys of a dictionary in order.
inline std::vector<std::string> Keys(const Engine::ValueDict& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key);
    return keys;
}

/// A designer object read from its designer fields (the fixture's fields must all be known).
template <class T>
std::shared_ptr<T> FromFields(std::string_view json) {
    auto object = std::make_shared<T>();
    EXPECT_EQ(Engine::ReadFields(*object, Json(json)), 0u) << json;
    return object;
}

/// A world with the payer, the analytics and ads services, a designer container and the player's
/// resources "resources.gold", "resources.gems", "resources.premium" and "resources.cooldown".
class PriceWorld : public ::testing::Test {
protected:
    void SetUp() override {
        payer = world.CreateObject("Profile")->AddComponent<Payer>();
        analitycs = world.CreateObject("Analitycs")->AddComponent<AnalitycsService>();
        ads = world.CreateObject("Ads")->AddComponent<AdsService>();
        container = world.CreateObject("Container")->AddComponent<Container>();
        payer->collections[Qorv::ReferenceType::Resources] = &resources;
        for (const char* id : {"resources.gold", "resources.gems", "resources.premium", "resources.cooldown"})
            AddRecord<Qorv::DataResource>(resources, id);
    }

    Qorv::DataResource& Resource(const std::string& id) {
        return *resources.GetItem<Qorv::DataResource>(id);
    }

    Engine::World world;
    Qorv::DataResources resources;
    Payer* payer = nullptr;
    AnalitycsService* analitycs = nullptr;
    AdsService* ads = nullptr;
    Container* container = nullptr;
};

} // namespace QorvPriceTest
