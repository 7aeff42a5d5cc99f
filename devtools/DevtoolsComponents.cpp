/*
 * Ties developer tool classes to the string names under which the component registry knows them.
 * The tools are registered outright, while placeholders go through a helper that asks the registry
 * first and steps back when the name is taken. What a placeholder name ends up meaning therefore
 * depends on what was registered before this ran.
 */
#include "devtools/DevtoolsComponents.h"

#include "devtools/AutoCapturer.h"
#include "devtools/DebugMessageReceiver.h"
#include "devtools/ScreenshotMaker.h"
#include "devtools/designer/DebugTransform.h"
#include "devtools/designer/DebugAlphaHitTestMinimumThreshold.h"
#include "devtools/designer/DebugIPhoneScreen.h"
#include "devtools/designer/PlaceholderBehaviours.h"
#include "devtools/info/DevelopmentInfo.h"
#include "devtools/info/PlatformEnabler.h"
#include "engine/ComponentRegistry.h"

#if defined(QORV_DEVELOPMENT_BUILD)
#include "devtools/console/RealtimeConsole.h"
#endif

namespace Qorv {

namespace {

// A placeholder takes its name only while no real behaviour has it.
template <class T>
void RegisterPlaceholder(const char* name) {
    // On a repeated call the name is already held, by a real behaviour or by the earlier
    // placeholder, so nothing is registered twice here.
    if (!Engine::ComponentRegistry::IsRegistered(name)) Engine::ComponentRegistry::Register<T>(name);
}

} // namespace

void RegisterDevtoolsComponents() {
    Engine::ComponentRegistry::Register<ScreenshotMaker>("ScreenshotMaker");
    Engine::ComponentRegistry::Register<AutoCapturer>("AutoCapturer");
    Engine::ComponentRegistry::Register<DevelopmentInfo>("DevelopmentInfo");
    Engine::ComponentRegistry::Register<PlatformEnabler>("PlatformEnabler");
    Engine::ComponentRegistry::Register<DebugTransform>("DebugTransform");
    Engine::ComponentRegistry::Register<DebugAlphaHitTestMinimumThreshold>("DebugAlphaHitTestMinimumThreshold");
    Engine::ComponentRegistry::Register<DebugIPhoneScreen>("DebugIPhoneScreen");
    Engine::ComponentRegistry::Register<ZIVIDA::DebugMessageReceiver>("DebugMessageReceiver");
    RegisterPlaceholder<WindowLocation>("WindowLocation");
    RegisterPlaceholder<WorkSpaceView>("WorkSpaceView");
    RegisterPlaceholder<FPBodyAnimator>("FPBodyAnimator");
    RegisterPlaceholder<PanelLocations>("PanelLocations");
    RegisterPlaceholder<PortalsController>("PortalsController");
    RegisterPlaceholder<ProfileCards>("ProfileCards");
    RegisterPlaceholder<Test>("Test");
    RegisterPlaceholder<TestCompression>("TestCompression");
    RegisterPlaceholder<WindowChooseMiniGame>("WindowChooseMiniGame");
    // The class and the registered name differ here: the string is the key, so this class answers
    // to "WindowLoadingScreen".
    RegisterPlaceholder<WindowLoadingScreenPlaceholder>("WindowLoadingScreen");
    RegisterPlaceholder<WindowVictory>("WindowVictory");
#if defined(QORV_DEVELOPMENT_BUILD)
    // The class is declared only when its header is included above, so both places must stay under
    // the same condition.
    Engine::ComponentRegistry::Register<RealtimeConsole>("RealtimeConsole");
#endif
}

} // namespace Qorv
