/*
 * Creates a brain through a replaceable maker and ties it to a bot: a holder component owns it,
 * and the unit's controller gets a plain pointer. The controller must be on the unit before Attach
 * is called.
 */
#include "action/units/loading/BotBrains.h"
#include "action/units/loading/BotBrainHolder.h"

#include "action/units/bots/AI.h"
#include "action/units/bots/AISettings.h"
#include "action/units/contracts/IUnitController.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

namespace {

std::unique_ptr<IAI> CoreBrain(Engine::SceneObject& unit) { return std::make_unique<BOTS::AI>(&unit); }

BotBrains::Maker& CurrentMaker() {
    // Built on first use, so SetMaker works even from another file's static initializer.
    static BotBrains::Maker maker = CoreBrain;
    return maker;
}

} // namespace

void BotBrains::SetMaker(Maker maker) { CurrentMaker() = maker ? std::move(maker) : Maker(CoreBrain); }

IAI* BotBrains::Attach(Engine::SceneObject* unit, const Engine::Object* context) {
    if (!unit) return nullptr;
    auto* controller = unit->GetComponent<IUnitController>();
    if (!controller) {
        Engine::Log::Error("Bot " + unit->Name() + " has no unit controller: it gets no brain", context);
        return nullptr;
    }
    std::unique_ptr<IAI> brain = CurrentMaker()(*unit);
    if (!brain) {
        Engine::Log::Error("Bot " + unit->Name() + " gets no brain: the maker made none", context);
        return nullptr;
    }
    // Taken before the move, which leaves brain null. The holder owns the brain before the
    // controller sees the pointer.
    IAI* made = brain.get();
    ExtensionMethods::GetOrAdd<BotBrainHolder>(unit)->Hold(std::move(brain));
    controller->SetAI(made);
    return made;
}

IAI* BotBrains::AttachOnRandomWay(Engine::SceneObject* unit, const Engine::Object* context) {
    IAI* made = Attach(unit, context);
    if (made) ExtensionMethods::GetOrAdd<BOTS::AISettings>(unit)->SetRandomWay();
    return made;
}

} // namespace Qorv
