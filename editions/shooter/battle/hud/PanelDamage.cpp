#include "editions/shooter/battle/hud/PanelDamage.h"

#include "core/registry/ExtensionsBase.h"
#include "data/settings/SettingName.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace Qorv::UI {

std::string PanelDamage::Description() const { return "[PanelDamage] " + Owner()->Name(); }

void PanelDamage::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void PanelDamage::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void PanelDamage::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // HP is the setting's zero: a message without a setting name must not read as one.
    if (message != Qorv::Message::ParameterChanged || !parameters.FindValue(&ParameterDetail::TypeOf<SettingName>, 0) ||
        ExtensionMethods::Get<SettingName>(parameters, 0) != SettingName::HP)
        return;
    Engine::UI::Image* image = damageImage.Get();
    if (!image) return;
    const float current = ExtensionMethods::Get<float>(parameters, 0);
    const float max = ExtensionMethods::Get<float>(parameters, 1);
    // Without a maximum there is nothing left to lose: opaque, and no division by zero.
    const float alpha = max > 0.0f ? std::clamp(1.0f - current / max, 0.0f, 1.0f) : 1.0f;
    Engine::UI::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

} // namespace Qorv::UI
