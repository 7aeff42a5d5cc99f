#include "devtools/DevtoolsComponents.h"

#include "devtools/AutoCapturer.h"
#include "devtools/ScreenshotMaker.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterDevtoolsComponents() {
    Engine::ComponentRegistry::Register<ScreenshotMaker>("ScreenshotMaker");
    Engine::ComponentRegistry::Register<AutoCapturer>("AutoCapturer");
}

} // namespace Qorv
