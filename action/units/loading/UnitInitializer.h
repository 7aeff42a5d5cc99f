#pragma once

#include "action/units/contracts/ControllerType.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

namespace Qorv {

/// Equips the tank or soldier template it sits on, in place (Init): its settings keep an HP
/// maximum of their own and get (0, 100, 100) when it is below 0.1; a hit points system; by
/// `type` a tank body and the tank controller (AngularSpeed (0, 60, 60) and Speed (0, 20, 20)
/// where those are below 0.1), or a soldier's simple animator system and Speed (0, 250, 250)
/// always; with `isAI` a brain (BotBrains); and on the "Main Turret" descendant a weapon
/// initializer and an automatic aiming system aimed from the object.
/// Designer fields: "controllerType", "isAI".
class UnitInitializer : public SceneBehaviourBase {
public:
    ControllerType type = ControllerType::Human;
    bool isAI = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        v.Field("controllerType", type);
        QORV_FIELD(v, isAI);
    }

    void Init();
};

} // namespace Qorv
