#include "ui/UIComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/CanvasScaleHelper.h"
#include "ui/DragAndDropController.h"
#include "ui/Instantiator.h"
#include "ui/PanelDrag.h"
#include "ui/PopOnShow.h"
#include "ui/TweenAnimation.h"
#include "ui/TweenBehaviour.h"

namespace Qorv::UI {

void RegisterUIComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<TweenAnimation>("TweenAnimation");
    ComponentRegistry::Register<TweenBehaviour>("TweenBehaviour");
    ComponentRegistry::Register<PopOnShow>("PopOnShow");
    ComponentRegistry::Register<Instantiator>("Instantiator");
    ComponentRegistry::Register<CanvasScaleHelper>("CanvasScaleHelper");
    ComponentRegistry::Register<DragAndDropController>("DragAndDropController");
    ComponentRegistry::Register<PanelDrag>("PanelDrag");
}

} // namespace Qorv::UI
