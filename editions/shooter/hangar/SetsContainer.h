#pragma once

#include "core/bus/ISubscriber.h"
#include "core/registry/StaticService.h"
#include "editions/shooter/hangar/CloakSet.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Qorv {

/// The skin sets of the hangar (designer data). When it starts it subscribes to the UI service and
/// sends through it; it registers as StaticType::SetsContainer only when asked (RegisterInstance),
/// as nothing reads the service yet. Its reaction does nothing.
///
/// Designer fields: "sets".
class SetsContainer : public Engine::Behaviour, public StaticService {
public:
    std::vector<Engine::Ref<CloakSet>> sets;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, sets); }

    std::string Description() const override { return "[SetsContainer] "; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::SetsContainer; }

    /// The sets that are still there.
    std::vector<ICloakSet*> Sets() const;

protected:
    void OnStarted() override { JoinUI(this); }
    void OnDestroyed() override;
};

} // namespace Qorv
