#pragma once

#include "action/weapons/contracts/IPickUpStorage.h"
#include "action/weapons/pickups/PickUpSettings.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Fields.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The bonus settings service (StaticType::PickUpStorage): one record per bonus name, kept in the
/// per-object JSON store (StaticType::JsonParcer) under AssetBundleType::PickUps.
///
/// Its designer records come from "records" (asset paths of record files, read when it is
/// created, appended to `settings` in order). With "createSettings" on (the default) every record
/// of `settings` is written to the store when it starts, or earlier, at the first lookup, so a
/// bonus that starts first still finds its file on a fresh install. A name that could leave the
/// store's folder (see IsSafeRecordName) is refused with an error line and reads nothing.
///
/// Registers when its object is created (and keeps the object across scene loads); unregisters
/// when destroyed and leaves the UI service's subscribers. A null subscriber logs
/// "Subscriber is null! {Description}".
class PickUpStorage : public SceneBehaviourBase, public IPickUpStorage, public StaticService {
public:
    std::vector<std::string> records;
    bool createSettings = true;
    /// The designer records, then those read from the store, in order.
    std::vector<std::shared_ptr<PickUpSettings>> settings;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, records);
        QORV_FIELD(v, createSettings);
    }

    /// "[PickUpStorage] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    /// Does nothing.
    void Reaction(Qorv::Message, const MessageParameters&) override {}
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::PickUpStorage; }

    /// The record of that name: from this service's lookup, else read from the store (once: a
    /// missing file gives nullptr now and later without reading again).
    IPickUpSettings* GetSettings(const std::string& name) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // Writes the designer records to the store, once.
    void WriteRecords();

    bool written = false;
    std::map<std::string, std::shared_ptr<PickUpSettings>> byName;
};

} // namespace Qorv
