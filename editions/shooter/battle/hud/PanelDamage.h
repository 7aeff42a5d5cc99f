#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// The hit-points overlay: Message::ParameterChanged [SettingName::HP, float current, float max]
/// from the router makes `damageImage` transparent at full hit points and opaque at none (alpha
/// 1 - current / max, held between 0 and 1; opaque when max is 0 or less). Other settings leave it
/// as it is.
///
/// Designer fields after UIBase's: "damageImage", "deathImage" (kept with the data, not shown).
class PanelDamage : public UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Image> damageImage;
    Engine::Ref<Engine::UI::Image> deathImage;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, damageImage);
        QORV_FIELD(v, deathImage);
    }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv::UI
