#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "services/remote/IRemoteSettings.h"
#include "services/remote/IRemoteSettingsProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// Copies remote integers into the player's number records (StaticType::RemoteSettings). Nothing
/// is applied before the profile has loaded (Message::ProfileLoaded from the profile service);
/// from then on the listed records take the remote values at once and again at every update the
/// remote service reports. A key the remote service holds no value for leaves its record as it
/// is; a key without a record is skipped.
class EngineRemoteSettingsAPI : public StaticBehaviour, public IRemoteSettings {
public:
    /// Each is the designer id of a number record (ReferenceType::Longs) and the remote key.
    std::vector<std::string> longKeys;
    /// Logs every value applied.
    bool debug = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, longKeys);
        QORV_FIELD(v, debug);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RemoteSettings; }

    /// On Message::ProfileLoaded: listens to the remote service's updates and applies at once.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The remote service: the installed one, else one that holds no value and never updates.
    IRemoteSettingsProvider& Provider() const;
    /// Installs the remote service (a binding, a test double); nullptr returns to none. A handler
    /// already listening moves to the new service.
    void SetProvider(std::shared_ptr<IRemoteSettingsProvider> value);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Listen();
    void StopListening();
    void Apply();

    std::shared_ptr<IRemoteSettingsProvider> provider;
    bool listening = false;
    Engine::CallbackToken updated = 0;
};

} // namespace Qorv
