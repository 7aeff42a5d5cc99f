#pragma once

#include "action/units/contracts/IUnitsContainer.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"

namespace Qorv {

/// The units container service (StaticType::UnitsContainer): it hears the units loader and turns
/// each Message::UnitInstantiated [unit] into Message::ZindleChase [unit] for its own subscribers
/// (the cameras and the scene-object loaders follow the unit) and a request of the battle page
/// from the UI service. Registers when created (its object survives scene loads) and subscribes
/// to the units loader when it starts; undoes both when destroyed.
class UnitsContainer : public SceneBehaviourBase, public StaticService, public IUnitsContainer {
public:
    /// "[UnitsLoader] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UnitsContainer; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv
