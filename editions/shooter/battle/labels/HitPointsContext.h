#pragma once

#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

#include <string>

namespace Qorv {
class IDamageHandler;
}

namespace Qorv::UI {

/// The hit-point bar of a unit's label: `hp` is filled by the share of hit points left. Init with a
/// damage handler fills it, names the object "Info_Item(" + the handler's description + ")" and
/// listens to the handler: Message::Respawn fills the bar again, Message::Hit with a Clamper of the
/// unit's hit points fills it by that clamper's percent (a hit without one changes nothing). It
/// leaves the handler when destroyed.
///
/// Designer field: "hp".
class HitPointsContext : public SceneBehaviourBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Image> hp;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, hp); }

    /// "[HitPointsContext] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Listens to the handler (see the class); nullptr does nothing.
    void Init(IDamageHandler* handler);
    /// The bar's fill, 0 to 1 (1 without a bar).
    float Fill() const;

protected:
    void OnDestroyed() override;

private:
    void SetFill(float value);

    Engine::Ref<IDamageHandler> handler;
};

} // namespace Qorv::UI
