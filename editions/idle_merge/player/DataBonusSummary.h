#pragma once

#include "data/settings/SettingName.h"
#include "editions/idle_merge/player/DataBonusInfo.h"
#include "engine/Callbacks.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace Qorv {

/// The multiplier of one setting name: the product of (1 + bonus) over its factors, 1 without any.
/// Set up in the scene as part of the summary service. Designer fields: "settingName", "bonuses".
class DataBonusSummary : public Engine::Object {
public:
    /// Raised when a factor's player record changes.
    Engine::Callbacks<> OnChanged;

    DataBonusSummary() = default;
    explicit DataBonusSummary(Qorv::SettingName settingName) : settingName(settingName) {}
    // The factors' callbacks name this object: a copy would not be listed there.
    DataBonusSummary(const DataBonusSummary&) = delete;
    DataBonusSummary& operator=(const DataBonusSummary&) = delete;

    /// The product over the factors of (1 + the factor's bonus for SettingName).
    float Bonus();
    Qorv::SettingName SettingName() const { return settingName; }
    /// Inits every factor and relays their change notices to OnChanged; a second call does nothing.
    void Init();
    /// Raises OnChanged.
    void OnChangedChild() { OnChanged.Invoke(); }

    /// The factors, in designer order.
    const std::vector<std::shared_ptr<DataBonusInfo>>& Bonuses() const { return bonuses; }
    /// Adds a factor (tools and tests build summaries in code); listened to at once after Init.
    void AddBonus(std::shared_ptr<DataBonusInfo> bonus);

    void DeclareFields(Engine::FieldVisitor& v);

private:
    void Listen(DataBonusInfo& bonus);
    void Unlisten();

    Qorv::SettingName settingName = Qorv::SettingName::Earning;
    std::vector<std::shared_ptr<DataBonusInfo>> bonuses;
    // Not designer data: the factor each relay was added to; a relay leaves it when it goes.
    struct Relay {
        Engine::Ref<DataBonusInfo> bonus;
        Engine::Connection changes;
    };
    std::vector<Relay> relays;
    bool inited = false;
};

} // namespace Qorv
