#pragma once

#include "core/files/ReferenceType.h"
#include "data/settings/SettingName.h"
#include "engine/Callbacks.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {

class Data;

/// One factor of a bonus summary: the player record (type, id) whose GetBonus it reads. Set up in
/// the scene as part of the summary service. Designer fields: "id", "type".
class DataBonusInfo : public Engine::Object {
public:
    /// Raised when the player record announces a change.
    Engine::Callbacks<> OnChanged;

    DataBonusInfo() = default;
    DataBonusInfo(std::string id, ReferenceType type) : id(std::move(id)), type(type) {}
    // The record's change callback names this object: a copy would not be listed there.
    DataBonusInfo(const DataBonusInfo&) = delete;
    DataBonusInfo& operator=(const DataBonusInfo&) = delete;
    /// A factor gone counts as a change (Revisions): products kept from it are worked out anew.
    ~DataBonusInfo() override;

    /// The GetBonus of the player record; 0 while there is no such record.
    float GetBonus(SettingName settingName);
    /// The player record, looked up while none is kept (silently: a summary may well be read
    /// before the profile has loaded, and income reads it every frame). Found, it is listened to.
    Qorv::Data* Record() {
        if (Qorv::Data* kept = data.Get()) return kept;
        return FindRecord();
    }
    /// Listens to the player record's change notice (when the record exists).
    void Init();
    /// Raises OnChanged.
    void OnChangedData() { OnChanged.Invoke(); }

    const std::string& Id() const { return id; }
    ReferenceType Type() const { return type; }

    void DeclareFields(Engine::FieldVisitor& v);

private:
    Qorv::Data* FindRecord();
    void Forget();

    std::string id = "permanentBonuses.trackEarning";
    ReferenceType type = ReferenceType::PermatentBonuses;
    // Not designer data.
    Engine::Ref<Qorv::Data> data;
    // The handler names this object: it leaves the record when the info goes.
    Engine::Connection changes;
};

} // namespace Qorv
