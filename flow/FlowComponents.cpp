#include "flow/FlowComponents.h"

#include "engine/ComponentRegistry.h"
#include "flow/GameStateHandler.h"
#include "flow/RankSystem.h"

namespace Qorv {

void RegisterFlowComponents() {
    Engine::ComponentRegistry::Register<RankSystem>("RankSystem");
    Engine::ComponentRegistry::Register<GameStateHandler>("GameStateHandler");
}

} // namespace Qorv
