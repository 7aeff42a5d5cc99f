#pragma once

#include "action/weapons/contracts/IPickUpSettings.h"
#include "engine/Fields.h"

#include <memory>
#include <string>

namespace Qorv {

class Settings;

/// The settings record of one bonus: its kind, what it applies to and its numbers. Kept in the
/// per-object JSON store under AssetBundleType::PickUps, named after the bonus.
/// Keys: "name", "type" (ImpactType, Permanent), "interactor" (BuffInteractorType, None),
/// "settings" (the Settings collection).
class PickUpSettings : public IPickUpSettings {
public:
    PickUpSettings();

    std::string name;
    ImpactType type = ImpactType::Permanent;
    BuffInteractorType interactor = BuffInteractorType::None;
    /// Never null.
    std::shared_ptr<Qorv::Settings> settings;

    std::string Name() const override { return name; }
    ImpactType Type() const override { return type; }
    BuffInteractorType InteractorType() const override { return interactor; }
    Qorv::Settings* Settings() override { return settings.get(); }

    void DeclareFields(Engine::FieldVisitor& v);
};

} // namespace Qorv
