#include "services/remote/EngineRemoteSettingsAPI.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "data/player/DataCollection.h"
#include "data/player/DataLong.h"
#include "data/DataLookups.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "services/remote/NoRemoteSettings.h"

namespace Qorv {

IRemoteSettingsProvider& EngineRemoteSettingsAPI::Provider() const {
    static NoRemoteSettings none;
    return provider ? *provider : none;
}

void EngineRemoteSettingsAPI::SetProvider(std::shared_ptr<IRemoteSettingsProvider> value) {
    const bool wasListening = listening;
    StopListening();
    provider = std::move(value);
    if (wasListening) Listen();
}

void EngineRemoteSettingsAPI::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::ProfileCommon, this); }

void EngineRemoteSettingsAPI::OnDestroyed() {
    StaticBehaviour::OnDestroyed();
    StopListening();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::ProfileCommon, this);
}

void EngineRemoteSettingsAPI::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message != Qorv::Message::ProfileLoaded) return;
    // A profile loaded again must not add a second handler: each update would apply twice.
    if (!listening) Listen();
    Apply();
}

void EngineRemoteSettingsAPI::Listen() {
    // Weak: an update reported after this service is gone finds nothing to apply.
    Engine::Ref<EngineRemoteSettingsAPI> self(this);
    auto onUpdated = [self] {
        if (EngineRemoteSettingsAPI* service = self.Get()) service->Apply();
    };
    updated = Provider().AddUpdated(onUpdated);
    listening = true;
}

void EngineRemoteSettingsAPI::StopListening() {
    if (!listening) return;
    Provider().RemoveUpdated(updated);
    listening = false;
    updated = 0;
}

void EngineRemoteSettingsAPI::Apply() {
    const IRemoteSettingsProvider& remote = Provider();
    // A copy: a record's change handler may edit the designer list.
    const std::vector<std::string> keys = longKeys;
    for (const std::string& key : keys) {
        // Looked up for every key: a change handler of an earlier record may replace the profile.
        DataCollection* longs = ExtensionsBase::FindDatas(ReferenceType::Longs);
        if (!longs || !longs->Contains(key)) continue;
        DataLong* record = longs->GetItem<DataLong>(key);
        if (!record || !remote.HasKey(key)) continue;
        const int64_t value = remote.GetInt(key);
        record->Set(value);
        if (debug) Engine::Log::Info(ExtensionMethods::Format("Set long '{0}' from remote as '{1}'", key, value), this);
    }
}

} // namespace Qorv
