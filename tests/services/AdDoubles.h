#pragma once

// Recording stand-ins for the services the ads code talks to: ad providers, an ad network SDK,
// analytics, the profile's integer records and the designer price records.

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IPayer.h"
#include "core/bus/Message.h"
#include "core/registry/StaticBehaviour.h"
#include "data/player/DataLong.h"
#include "data/player/DataLongs.h"
#include "data/prices/IPrice.h"
#include "data/reference/IReferencesContainer.h"
#include "data/reference/ReferenceBase.h"
#include "data/reference/ReferenceCollection.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "services/ads/AdsLogicIronSource.h"
#include "services/ads/IAdsNetwork.h"
#include "services/ads/AdsNetworkKeys.h"
#include "services/ads/IAdsService.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QorvAdsTest {

/// An ad provider registered under any key. It has the placements listed in `available` (or
/// every one with `allAvailable`), keeps each show's callback until Finish, and can answer inside
/// the call (`answerAtOnce`) or twice (`answerTwice`) to try the mediation's guard.
class RecordingProvider : public Qorv::StaticBehaviour, public Qorv::IAdsService {
public:
    explicit RecordingProvider(Qorv::StaticType type = Qorv::StaticType::AdsEngine) : type(type) {}

    Qorv::StaticType StaticType() const override { return type; }

    void Init() override { ++inits; }
    bool AdAvailable(std::string_view placementId) override {
        asked.emplace_back(placementId);
        return allAvailable || available.count(std::string(placementId)) > 0;
    }
    void ShowAds(std::string_view placementId, std::function<void(bool)> callback) override {
        shown.emplace_back(placementId);
        if (answerAtOnce) {
            if (callback) callback(atOnceResult);
            if (answerTwice && callback) callback(!atOnceResult);
            return;
        }
        pending.push_back(std::move(callback));
    }

    /// Answers the oldest show still waiting; false when none waits.
    bool Finish(bool result) {
        if (pending.empty()) return false;
        auto callback = std::move(pending.front());
        pending.pop_front();
        if (callback) callback(result);
        return true;
    }

    bool allAvailable = true;
    std::set<std::string> available;
    bool answerAtOnce = false;
    bool answerTwice = false;
    bool atOnceResult = true;
    int inits = 0;
    std::vector<std::string> asked;
    std::vector<std::string> shown;
    std::deque<std::function<void(bool)>> pending;

private:
    Qorv::StaticType type;
};

/// The analytics service: records both kinds of events, in order.
class RecordingAnalitycs : public Qorv::StaticBehaviour, public Qorv::IAnalitycs {
public:
    struct Event {
        std::string kind;  // "event" or "ads"
        std::string name;
        Engine::ValueDict data;
    };

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Analitycs; }
    void SendEvent(std::string_view eventName, const Engine::ValueDict& parameters) override {
        events.push_back({"event", std::string(eventName), parameters});
    }
    void SendADS(std::string_view eventName, const Engine::ValueDict& parameters) override {
        events.push_back({"ads", std::string(eventName), parameters});
    }

    std::vector<Event> events;
};

/// An ad network SDK: records every call with the logic it was made for.
class RecordingNetwork : public Engine::Object, public Qorv::IAdsNetwork {
public:
    struct Call {
        std::string what;
        const Qorv::AdsLogicIronSource* logic = nullptr;
    };

    void Init(const Qorv::AdsNetworkKeys& value) override {
        keys = value;
        calls.push_back({"Init", nullptr});
    }
    void Subscribe(Qorv::AdsLogicIronSource& logic) override { calls.push_back({"Subscribe", &logic}); }
    void UnSubscribe(Qorv::AdsLogicIronSource& logic) override { calls.push_back({"UnSubscribe", &logic}); }
    bool Ready(const Qorv::AdsLogicIronSource& logic) override {
        calls.push_back({"Ready", &logic});
        return ready;
    }
    void Load(Qorv::AdsLogicIronSource& logic) override { calls.push_back({"Load", &logic}); }
    void Show(Qorv::AdsLogicIronSource& logic) override { calls.push_back({"Show", &logic}); }

    /// How many calls of a kind were made.
    size_t Count(const std::string& what) const {
        size_t n = 0;
        for (const Call& call : calls) n += call.what == what ? 1 : 0;
        return n;
    }

    bool ready = false;
    Qorv::AdsNetworkKeys keys;
    std::vector<Call> calls;
};

/// The profile service with the player's integer records, which announces that it has loaded.
class AdsProfile : public Qorv::StaticBehaviour, public Qorv::IPayer {
public:
    using Qorv::IPayer::GetDatas;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
    int64_t GetDependence(Qorv::ReferenceType, const std::string&) override { return 0; }
    Qorv::DataCollection* GetDatas(Qorv::ReferenceType type) override {
        return type == Qorv::ReferenceType::Longs ? &longs : nullptr;
    }

    /// Adds an integer record of that designer id.
    Qorv::DataLong* AddLong(const std::string& id, int64_t value) {
        auto record = std::make_unique<Qorv::DataLong>();
        record->SetId(std::to_string(longs.Items().size()));
        record->SetReferenceId(id);
        record->SetType(Qorv::ReferenceType::Longs);
        record->SetValue(value);
        Qorv::DataLong* added = record.get();
        longs.Add(std::move(record));
        return added;
    }
    /// Tells the subscribers that the profile has loaded.
    void Loaded() { Event(Qorv::Message::ProfileLoaded, {}); }

    Qorv::DataLongs longs;
};

/// A designer price record that records its payments and answers them when told.
class RecordingPrice : public Qorv::ReferenceBase, public Qorv::IPrice {
public:
    const std::string& Id() const override { return ReferenceBase::Id(); }
    std::string TextRight() const override { return {}; }
    std::string TextLeft() const override { return {}; }
    std::string Icon() const override { return {}; }
    std::string ResourceId() const override { return {}; }
    glm::vec4 Color() const override { return glm::vec4(1.0f); }
    std::string GetIcon(std::string_view, std::string_view) const override { return {}; }
    bool Pay(Qorv::IPayer* payer, std::function<void(bool)> callback) override {
        payers.push_back(payer);
        callbacks.push_back(std::move(callback));
        return payResult;
    }
    void Do(Qorv::IPayer*, std::function<void(bool)>) override {}
    bool Check(Qorv::IPayer*) override { return true; }
    double GetAmount(Qorv::IPayer*) override { return 0.0; }
    std::string GetAmountString(Qorv::IPayer*) override { return {}; }

    bool payResult = true;
    std::vector<Qorv::IPayer*> payers;
    std::vector<std::function<void(bool)>> callbacks;
};

class RecordingPrices : public Qorv::ReferenceCollectionOf<RecordingPrice> {};

/// The designer-data container with one collection of prices.
class PricesContainer : public Qorv::StaticBehaviour, public Qorv::IReferencesContainer {
public:
    using Qorv::IReferencesContainer::GetRefs;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ReferencesContainer; }
    Qorv::ReferenceCollection* GetRefs(Qorv::ReferenceType type) override {
        return type == Qorv::ReferenceType::Prices ? &prices : nullptr;
    }

    /// Adds a price record of that id.
    RecordingPrice* AddPrice(const std::string& id) {
        auto price = std::make_shared<RecordingPrice>();
        price->SetId(id);
        std::vector<std::shared_ptr<RecordingPrice>> list = prices.List();
        list.push_back(price);
        prices.SetList(std::move(list));
        return price.get();
    }

    RecordingPrices prices;
};

/// A world of its own stepped at 1/60 s, with the log captured and the profile service in it.
/// Services created here leave the registry with the world.
struct AdsScene {
    static constexpr double FrameTime = 1.0 / 60.0;

    AdsScene() { profile = Create<AdsProfile>("Profile"); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(FrameTime);
    }
    /// Steps until at least seconds have passed.
    void Run(double seconds) { Step(static_cast<int>(seconds / FrameTime + 0.5)); }

    template <class T, class... Args>
    T* Create(const std::string& objectName, Args&&... args) {
        return world.CreateObject(objectName)->AddComponent<T>(std::forward<Args>(args)...);
    }

    // Declared first so that it outlives the world and sees what teardown logs.
    Engine::LogCapture log;
    Engine::World world;
    AdsProfile* profile = nullptr;
};

/// Records every answer a callback gets.
struct Answers {
    std::vector<bool> results;
    std::function<void(bool)> Callback() {
        return [this](bool result) { results.push_back(result); };
    }
};

} // namespace QorvAdsTest
