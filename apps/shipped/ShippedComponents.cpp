/*
 * Makes component types known to the engine by calling one registration function per group: the
 * engine's own layers first, then the shared game layers and services, then the editions. One
 * launcher is registered directly with ComponentRegistry, and at the end the UI is handed a
 * callback through which it asks for configured link addresses. The callers run this before they
 * load a scene: the spawn grid tool before it opens its scene file, the game session before it
 * creates its world.
 */
#include "apps/shipped/ShippedComponents.h"

#include "action/ActionComponents.h"
#include "content/ContentComponents.h"
#include "core/components/CoreComponents.h"
#include "data/DataComponents.h"
#include "editions/followers/FollowersComponents.h"
#include "editions/idle_merge/TessarksComponents.h"
#include "editions/kids/DebugLevelLauncher.h"
#include "editions/kids/KidsComponents.h"
#include "editions/minor/brindo/BrindoComponents.h"
#include "editions/minor/cards/CardsComponents.h"
#include "editions/minor/grottle/GrottleComponents.h"
#include "editions/minor/kestrum/KestrumComponents.h"
#include "editions/minor/tower/TowerComponents.h"
#include "editions/shooter/ShooterComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/cameras/CameraComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/effects/EffectComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/SelectableComponents.h"
#include "flow/FlowComponents.h"
#include "services/ads/AdsComponents.h"
#include "services/analytics/AnalyticsComponents.h"
#include "services/notifications/NotificationComponents.h"
#include "services/remote/RemoteSettingsComponents.h"
#include "services/vibration/VibrationComponents.h"
#include "services/ServiceConfig.h"
#include "ui/UIComponents.h"
#include "ui/dialogs/DialogLinks.h"

namespace Qorv {

// Keeps no state of its own, so each call runs every registration again; GameSession::Start calls
// it once for each session it starts.
void RegisterShippedGameComponents() {
    Engine::UI::RegisterCanvasComponents();
    Engine::UI::RegisterSelectableComponents();
    Engine::Audio::RegisterAudioComponents();
    Engine::RegisterEffectComponents();
    Engine::RegisterNavigationComponents();
    Engine::RegisterAnimationComponents();
    Engine::RegisterCameraComponents();
    Engine::RegisterPhysicsComponents();
    Engine::RegisterRenderComponents();
    RegisterCoreComponents();
    RegisterDataComponents();
    RegisterContentComponents();
    UI::RegisterUIComponents();
    RegisterAdsComponents();
    RegisterAnalyticsComponents();
    RegisterNotificationComponents();
    RegisterRemoteSettingsComponents();
    RegisterVibrationComponents();
    RegisterFlowComponents();
    RegisterActionComponents();
    // Every edition is registered whatever scene is about to run, because the start scene is
    // chosen by name at run time (--scene) and nothing here knows that choice.
    RegisterTessarksComponents();
    ZIVIDA::RegisterKidsComponents();
    MABBEX::RegisterFollowersComponents();
    // The testers' launcher of the kids' levels: a tool of the program, as the developer tools are,
    // registered here so that the developer tools need no edition.
    Engine::ComponentRegistry::Register<ZIVIDA::DebugLevelLauncher>("DebugLevelLauncher");
    // Calls without a qualifier are looked up from Qorv outwards; the other editions' functions
    // need their own namespace in front.
    RegisterTowerComponents();
    RegisterCardsComponents();
    KESTRUM::RegisterKestrumComponents();
    GROTTLES::RegisterGrottleComponents();
    BRINDO::RegisterBrindoComponents();
    RegisterShooterComponents();
    // Link addresses that are configuration (the privacy policy) come from the services' file.
    UI::SetLinkConfiguration([](std::string_view name) { return ServiceConfig::Get(name, ""); });
}

} // namespace Qorv
