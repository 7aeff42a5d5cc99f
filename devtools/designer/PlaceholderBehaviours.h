#pragma once

#include "engine/Behaviour.h"
#include "ui/pages/Window.h"

namespace Qorv {

// Behaviours without fields or work, kept so that scenes that name them still load.
class WindowLocation : public UI::Window {};
class WorkSpaceView : public Engine::Behaviour {};
class FPBodyAnimator : public Engine::Behaviour {};
class PanelLocations : public Engine::Behaviour {};
class PortalsController : public Engine::Behaviour {};
class ProfileCards : public Engine::Behaviour {};
class Test : public Engine::Behaviour {};
class TestCompression : public Engine::Behaviour {};
class WindowChooseMiniGame : public Engine::Behaviour {};
class WindowLoadingScreenPlaceholder : public Engine::Behaviour {};
class WindowVictory : public Engine::Behaviour {};

} // namespace Qorv
