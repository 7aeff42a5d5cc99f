#include "action/units/InputController.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMainCamera.h"
#include "core/contracts/ISceneManager.h"
#include "core/bus/Message.h"
#include "core/bus/ButtonMessage.h"
#include "core/bus/MessageParameter.h"
#include "core/bus/MessageParameters.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace Qorv {

namespace {

using Engine::Input::InputSystem;
using Engine::Platform::KeyCode;

bool OnMobile() { return Engine::Platform::Platform::Current().Kind() == Engine::Platform::PlatformKind::Mobile; }

InputSystem* Input() { return InputSystem::Current(); }

// A touch's movement is in pixels; this turns it into look units.
constexpr float TouchLookScale = 0.02f;
// The most steps (frames of 60 a second) the look smoothing may span, and the most samples it
// keeps for them at a high frame rate (20 steps at 480 frames a second).
constexpr int MaxSmoothSteps = 20;
constexpr int MaxSmoothSamples = MaxSmoothSteps * 8;

} // namespace

Engine::Input::InputBindings InputController::DefaultBindings() {
    using Engine::Input::AxisBinding;
    using Engine::Input::AxisSource;
    using Engine::Input::MouseButton;
    Engine::Input::InputBindings b;
    auto button = [&b](ButtonKey key, std::vector<KeyCode> keys, std::vector<MouseButton> mouse = {}) {
        b.buttons.push_back({ToString(key), std::move(keys), std::move(mouse)});
    };
    button(ButtonKey::Fire1, {KeyCode::LeftControl}, {MouseButton::Left});
    button(ButtonKey::Fire2, {}, {MouseButton::Right});
    button(ButtonKey::Jump, {KeyCode::Space});
    button(ButtonKey::Sit, {KeyCode::C});
    button(ButtonKey::Use, {KeyCode::E});
    button(ButtonKey::SwitchCamera, {KeyCode::V});
    button(ButtonKey::Tab, {KeyCode::Tab});
    button(ButtonKey::Cancel, {KeyCode::Escape});
    button(ButtonKey::Grenade, {KeyCode::G});
    button(ButtonKey::Turret, {KeyCode::T});
    button(ButtonKey::LightItems, {KeyCode::LeftAlt});
    button(ButtonKey::DropWeapon, {KeyCode::Q});
    button(ButtonKey::WeaponSlot0, {KeyCode::Alpha1});
    button(ButtonKey::WeaponSlot1, {KeyCode::Alpha2});
    button(ButtonKey::LeftArrow, {KeyCode::LeftArrow});
    button(ButtonKey::RightArrow, {KeyCode::RightArrow});
    button(ButtonKey::Return, {KeyCode::Return, KeyCode::KeypadEnter});
    button(ButtonKey::Reload, {KeyCode::R});
    button(ButtonKey::Cursor, {KeyCode::M});
    button(ButtonKey::Sprint, {KeyCode::LeftShift});
    button(ButtonKey::Walk, {KeyCode::LeftControl});
    button(ButtonKey::Space, {KeyCode::Space});
    button(ButtonKey::Inventory, {KeyCode::I});
    button(ButtonKey::F1, {KeyCode::F1});
    button(ButtonKey::F8, {KeyCode::F8});
    button(ButtonKey::F9, {KeyCode::F9});
    button(ButtonKey::F10, {KeyCode::F10});
    button(ButtonKey::F11, {KeyCode::F11});
    AxisBinding horizontal{ToString(Axis::Horizontal), AxisSource::Keys, {KeyCode::A, KeyCode::LeftArrow},
                           {KeyCode::D, KeyCode::RightArrow}};
    AxisBinding vertical{ToString(Axis::Vertical), AxisSource::Keys, {KeyCode::S, KeyCode::DownArrow},
                         {KeyCode::W, KeyCode::UpArrow}};
    // Mouse movement in pixels and wheel notches, scaled as look and zoom steps expect them.
    AxisBinding mouseX{ToString(Axis::Mouse_X), AxisSource::MouseX, {}, {}, 0.1f};
    AxisBinding mouseY{ToString(Axis::Mouse_Y), AxisSource::MouseY, {}, {}, 0.1f};
    AxisBinding scroll{ToString(Axis::Mouse_Scroll), AxisSource::MouseWheel, {}, {}, 0.1f};
    b.axes = {horizontal, vertical, mouseX, mouseY, scroll};
    return b;
}

void InputController::OnCreated() {
    StaticBehaviour::OnCreated();
    const int width = Engine::UI::Screen::Width();
    const int height = Engine::UI::Screen::Height();
    rectInput = Engine::UI::Rect(static_cast<float>(width / 2), 0.0f, static_cast<float>(width / 2),
                                 static_cast<float>(height));
    if (InputSystem* input = Input(); input && input->Bindings().buttons.empty() && input->Bindings().axes.empty())
        input->SetBindings(DefaultBindings());
}

void InputController::OnStarted() {
    buttons.clear();
    axises.clear();
    axisesInt.clear();
    for (ButtonKey key : buttonsEnums) buttons.push_back(ToString(key));
    for (Qorv::Axis axis : axisesEnums) {
        axises.push_back(ToString(axis));
        axisesInt.push_back(static_cast<int>(axis));
    }
    if (InputSystem* input = Input()) input->SetMultiTouchEnabled(true);
}

void InputController::OnFrame() {
    const bool mobile = OnMobile();
    UpdateButtons(mobile);
    if (!axisesEnums.empty()) UpdateAxes(mobile);
    SendAimer();
}

void InputController::SendButton(ButtonKey key, ButtonMode mode) {
    if (debug) Engine::Log::Info(Name() + " ButtonsUpdate: " + ToString(key) + "; " + ToString(mode));
    Event(Message::Button, ButtonMessage{key, mode}.Parameters());
}

void InputController::UpdateButtons(bool mobile) {
    InputSystem* input = Input();
    if (!input) return;
    for (size_t i = 0; i < buttonsEnums.size(); ++i) {
        const ButtonKey key = buttonsEnums[i];
        // On phones the fire buttons are on the screen and come through ButtonDown and ButtonUp.
        if (mobile && (key == ButtonKey::Fire1 || key == ButtonKey::Fire2)) continue;
        const std::string& name = i < buttons.size() ? buttons[i] : ToString(key);
        if (input->GetButtonDown(name)) SendButton(key, ButtonMode::Down);
        if (input->GetButton(name)) SendButton(key, ButtonMode::Press);
        if (input->GetButtonUp(name)) SendButton(key, ButtonMode::Up);
    }
}

void InputController::UpdateAxes(bool mobile) {
    InputSystem* input = Input();
    if (!input) return;
    for (Qorv::Axis axis : axisesEnums) {
        if (mobile && (axis == Axis::Mouse_X || axis == Axis::Mouse_Y)) continue;
        const float value = input->GetAxis(ToString(axis));
        desktopDictionary[axis] = value;
        if (debug) Engine::Log::Info("Send axis: " + ToString(axis) + "=>" + ParameterDetail::NumberText(value));
    }
    if (!mobile) {
        const glm::vec2 look = smoothMouseMove
            ? GetSmoothLook(input->GetAxisRaw(ToString(Axis::Mouse_X)), input->GetAxisRaw(ToString(Axis::Mouse_Y)))
            : glm::vec2(input->GetAxis(ToString(Axis::Mouse_X)), input->GetAxis(ToString(Axis::Mouse_Y)));
        desktopDictionary[Axis::Mouse_X] = look.x;
        desktopDictionary[Axis::Mouse_Y] = look.y;
    }
    bool touched = false;
    for (int i = 0; i < input->TouchCount(); ++i) {
        const Engine::Input::Touch touch = input->GetTouch(i);
        if (!rectInput.Contains(touch.position)) continue;
        const glm::vec2 look = GetSmoothLook(touch.deltaPosition.x * TouchLookScale,
                                             touch.deltaPosition.y * TouchLookScale);
        mobileDictionary[Axis::Mouse_X] = look.x;
        mobileDictionary[Axis::Mouse_Y] = look.y;
        touched = true;
    }
    if (!touched) {
        mobileDictionary[Axis::Mouse_X] = 0.0f;
        mobileDictionary[Axis::Mouse_Y] = 0.0f;
    }
    for (Qorv::Axis axis : axisesEnums) {
        const auto d = desktopDictionary.find(axis);
        const auto m = mobileDictionary.find(axis);
        const float desktop = d != desktopDictionary.end() ? d->second : 0.0f;
        const float mobileValue = m != mobileDictionary.end() ? m->second : 0.0f;
        // The larger magnitude wins; on a tie the touch value does.
        const float value = std::abs(desktop) > std::abs(mobileValue) ? desktop : mobileValue;
        if (axisAsDictionary) resultDictionary[static_cast<int>(axis)] = value;
        else Event(Message::Axis, {axis, value});
    }
    if (axisAsDictionary) Event(Message::Axis, {&resultDictionary});
}

glm::vec2 InputController::GetSmoothLook(float x, float y) {
    const int64_t frame = Engine::Time::FrameCount();
    if (frame == lastMouseLookFrame) return currentMouseLook;
    lastMouseLookFrame = frame;
    const float scale = static_cast<float>(Engine::Time::TimeScale());
    mouseLookSmoothMove = glm::vec2(std::isfinite(x) ? x : 0.0f, std::isfinite(y) ? y : 0.0f) * scale;
    mouseLookSmoothSteps = std::clamp(mouseLookSmoothSteps, 1, MaxSmoothSteps);
    mouseLookSmoothWeight = std::isfinite(mouseLookSmoothWeight) ? std::clamp(mouseLookSmoothWeight, 0.0f, 1.0f) : 0.0f;
    // The steps and the weight are frames of 60 a second. An empty frame (no time passed) counts as
    // one such frame: dividing by its zero time would make the look infinite.
    double frameTime = Engine::Time::UnscaledDeltaTime();
    if (!(frameTime > 0.0) || !std::isfinite(frameTime)) frameTime = 1.0 / 60.0;
    const double frames60 = frameTime * 60.0;
    // The window keeps its length in time: more samples at a higher frame rate.
    const int samples = static_cast<int>(
        std::clamp(std::lround(mouseLookSmoothSteps / frames60), 1L, static_cast<long>(MaxSmoothSamples)));
    while (static_cast<int>(mouseLookSmoothBuffer.size()) > samples) mouseLookSmoothBuffer.pop_front();
    mouseLookSmoothBuffer.push_back(mouseLookSmoothMove);
    // The ratio of a sample's weight to the next one's. Dividing the weight by the frames let it
    // pass 1 above 60 frames a second (older samples weighed more than new ones, and the view
    // kept turning twice as far after the mouse stopped at 240). Kept as odds w/(1-w) per 60th of
    // a second, the ratio stays below 1 and the average lag, so the turn after the input stops, is
    // the same at any frame rate; at 60 it is the weight itself.
    float step = 1.0f;
    if (mouseLookSmoothWeight < 1.0f) {
        const double odds = mouseLookSmoothWeight / ((1.0 - mouseLookSmoothWeight) * frames60);
        step = static_cast<float>(odds / (1.0 + odds));
    }
    glm::vec2 sum(0.0f);
    float total = 0.0f;
    float factor = 1.0f;
    for (size_t i = mouseLookSmoothBuffer.size() - 1; i >= 1; --i) {
        sum += mouseLookSmoothBuffer[i] * factor;
        total += factor;
        factor *= step;
    }
    currentMouseLook = sum / std::max(1.0f, total);
    return currentMouseLook;
}

void InputController::ButtonDown(int index) {
    if (index < 0 || index >= static_cast<int>(buttonsEnums.size())) {
        Engine::Log::Error(Description() + " ButtonDown: no button at " + std::to_string(index));
        return;
    }
    SendButton(buttonsEnums[static_cast<size_t>(index)], ButtonMode::Down);
}

void InputController::ButtonUp(int index) {
    if (index < 0 || index >= static_cast<int>(buttonsEnums.size())) {
        Engine::Log::Error(Description() + " ButtonUp: no button at " + std::to_string(index));
        return;
    }
    SendButton(buttonsEnums[static_cast<size_t>(index)], ButtonMode::Up);
}

ISceneManager* InputController::Scenes() { return Cached<ISceneManager>(scenes, Qorv::StaticType::SceneManager); }

IMainCamera* InputController::MainCamera() { return Cached<IMainCamera>(mainCamera, Qorv::StaticType::MainCamera); }

void InputController::SendAimer() {
    if (!sendAimer) return;
    ISceneManager* sceneManager = Scenes();
    if (!sceneManager || !sceneManager->InBattle()) return;
    IMainCamera* camera = MainCamera();
    if (!camera) return;
    Event(Message::Aiming, {camera->PointFromCamera()});
}

} // namespace Qorv
