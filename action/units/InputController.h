#pragma once

#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/units/IInput.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Qorv {

class IMainCamera;
class ISceneManager;

/// The input service (StaticType::Input): once a frame it turns the engine's named buttons and
/// axes, the mouse and the touch screen into messages to its subscribers (the controlled unit and
/// its weapons, the cameras, the animation handlers, the game state and the cursor services):
/// - Message::Button (ButtonMessage) for each polled button that went down (Down), is held
///   (Press) or went up (Up) this frame, in list order; Fire1 and Fire2 are not polled on phones
///   (they come from on-screen buttons through ButtonDown and ButtonUp);
/// - Message::Axis, per polled axis [Axis, value], or with axisAsDictionary once a frame
///   [AxisDictionary*] (axis number to value; the same dictionary every frame). Each value is the
///   desktop one (the engine's smoothed axis; the mouse look for Mouse_X and Mouse_Y) or the touch
///   look of a finger in rectInput, whichever has the larger magnitude; the touch value on a tie;
/// - Message::Aiming [the main camera's PointFromCamera] in battles, with sendAimer.
///
/// The look is smoothed over the last mouseLookSmoothSteps samples (1..20), each older one
/// weighed mouseLookSmoothWeight (0..1) times the one after it, at 60 frames a second; at other
/// frame rates the window keeps its length in time and the weight its odds per 60th of a second,
/// so the view turns as far after the input stops at any frame rate. The oldest sample of the
/// buffer is not used, so the first look after the start is zero. It is computed once a frame:
/// later calls in that frame give the same value.
///
/// When no input bindings are set the service installs DefaultBindings(): the button and axis
/// names of ButtonKey and Axis on the usual desktop keys.
class InputController : public StaticBehaviour, public IInput {
public:
    /// Logs every button and axis value sent.
    bool debug = true;
    /// The buttons and axes polled, in order.
    std::vector<ButtonKey> buttonsEnums;
    std::vector<Qorv::Axis> axisesEnums;
    /// Sends the main camera's aim point in battles.
    bool sendAimer = true;
    bool smoothMouseMove = true;
    int mouseLookSmoothSteps = 10;
    float mouseLookSmoothWeight = 0.5f;
    /// Where a finger turns the look (screen pixels, y up); the right half of the screen.
    Engine::UI::Rect rectInput;
    /// Sends the axes as one dictionary a frame.
    bool axisAsDictionary = false;
    /// The newest look sample and the smoothed look of the frame.
    glm::vec2 mouseLookSmoothMove{0.0f};
    glm::vec2 currentMouseLook{0.0f};
    /// Frame of the last smoothing.
    int64_t lastMouseLookFrame = -1;
    std::deque<glm::vec2> mouseLookSmoothBuffer;
    /// Engine names and numbers of the polled axes and buttons, built at the start.
    std::vector<std::string> axises;
    std::vector<std::string> buttons;
    std::vector<int> axisesInt;
    /// Values from the keyboard and mouse, and from touches.
    std::map<Qorv::Axis, float> desktopDictionary;
    std::map<Qorv::Axis, float> mobileDictionary;
    /// The merged values of the dictionary form.
    AxisDictionary resultDictionary;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, debug);
        QORV_FIELD(v, buttonsEnums);
        QORV_FIELD(v, axisesEnums);
        QORV_FIELD(v, sendAimer);
        QORV_FIELD(v, smoothMouseMove);
        QORV_FIELD(v, mouseLookSmoothSteps);
        QORV_FIELD(v, mouseLookSmoothWeight);
        QORV_FIELD(v, axisAsDictionary);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Input; }

    /// Sends Button [the index-th polled key, Down] or [.., Up]; on-screen buttons call them. An
    /// index outside the list is logged and ignored.
    void ButtonDown(int index);
    void ButtonUp(int index);
    /// The smoothed look for this frame's raw look (x, y); see the class.
    virtual glm::vec2 GetSmoothLook(float x, float y);

    /// The engine's buttons and axes named after ButtonKey and Axis on the usual desktop keys.
    static Engine::Input::InputBindings DefaultBindings();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void SendButton(ButtonKey key, ButtonMode mode);
    void UpdateButtons(bool mobile);
    void UpdateAxes(bool mobile);
    void SendAimer();
    ISceneManager* Scenes();
    IMainCamera* MainCamera();

    Engine::Ref<ISceneManager> scenes;
    Engine::Ref<IMainCamera> mainCamera;
};

} // namespace Qorv
