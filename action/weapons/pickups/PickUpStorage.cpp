/*
 * Serves bonus records by name, using the JSON store as the meeting point. Record files are loaded
 * into `settings` at creation and, with createSettings on, written to the store in a single pass.
 * Lookups go to the `byName` cache and then to the store; they don't search `settings`, so a
 * designer record reaches a caller by way of its stored file.
 */
#include "action/weapons/pickups/PickUpStorage.h"

#include "action/weapons/data/RecordName.h"
#include "core/types/AssetBundleType.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/JsonParcer.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionMethods::Format;

std::string PickUpStorage::Description() const { return "[PickUpStorage] " + Name(); }

void PickUpStorage::OnCreated() {
    RegisterInstance();
    for (const std::string& path : records) {
        std::optional<Engine::ValueDict> fields = Engine::Assets::LoadJson(path);
        // One unreadable file costs only its own record; the loop goes on with the rest.
        if (!fields) {
            Engine::Log::Error(Format("{0}: the record file '{1}' was not read", Description(), path), this);
            continue;
        }
        auto record = std::make_shared<PickUpSettings>();
        Engine::ReadFields(*record, *fields, Engine::FieldSource{path, {}, {}});
        settings.push_back(std::move(record));
    }
}

void PickUpStorage::OnStarted() {
    if (createSettings) WriteRecords();
}

void PickUpStorage::OnDestroyed() {
    UnregisterInstance();
    // The UI service may already be gone at this point, hence the test.
    if (IStatic* ui = ExtensionsBase::Instance(Qorv::StaticType::UI)) ui->RemoveSubscriber(this);
}

void PickUpStorage::WriteRecords() {
    // OnStarted and GetSettings both come here, and the first call does the work. The flag also
    // keeps records that a lookup later appends to `settings` from being written back.
    if (written) return;
    written = true;
    auto* store = ExtensionsBase::Instance<IJsonParcer>(Qorv::StaticType::JsonParcer);
    if (!store) {
        Engine::Log::Error(Description() + ": no JSON store to write the bonus records to", this);
        return;
    }
    for (const auto& record : settings) {
        if (!record) continue;
        // The record's name becomes the file name, so it passes the same check as a looked-up
        // name. A refused record is skipped and the others are still written.
        if (!IsSafeRecordName(record->name)) {
            Engine::Log::Error(Format("{0}: the record name '{1}' is refused", Description(), record->name), this);
            continue;
        }
        store->SaveData(*record, AssetBundleType::PickUps, record->name);
    }
}

IPickUpSettings* PickUpStorage::GetSettings(const std::string& name) {
    // An entry holding null counts as a hit, which is how a missing file is remembered.
    if (auto it = byName.find(name); it != byName.end()) return it->second.get();
    if (!IsSafeRecordName(name)) {
        Engine::Log::Error(Format("{0}: the record name '{1}' is refused", Description(), name), this);
        return nullptr;
    }
    // Has to come before LoadFields, or a lookup made ahead of OnStarted would miss the designer's
    // record and cache that miss.
    if (createSettings) WriteRecords();
    auto* store = ExtensionsBase::Instance<IJsonParcer>(Qorv::StaticType::JsonParcer);
    if (!store) {
        Engine::Log::Error(Description() + ": no JSON store to read the bonus records from", this);
        return nullptr;
    }
    std::shared_ptr<PickUpSettings> record;
    // An empty dictionary is a missing or unusable file (the store said which).
    std::optional<Engine::ValueDict> fields = store->LoadFields(AssetBundleType::PickUps, name);
    if (fields && !fields->Empty()) {
        record = std::make_shared<PickUpSettings>();
        Engine::ReadFields(*record, *fields, Engine::FieldSource{name, {}, {}});
        settings.push_back(record);
    }
    // The map shares ownership, which keeps the returned raw pointer valid while the service
    // lives. A refused name or an absent store returned earlier and left no entry, so those
    // lookups are tried afresh.
    byName[name] = record;
    return record.get();
}

} // namespace Qorv
