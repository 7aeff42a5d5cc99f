/*
 * Draws straight lines as separate scene objects and reaches the live drawer through a static
 * reference. The message for a used weapon ends in the same static creation call that other code
 * can use directly, which needs both that reference and a start object.
 */
#include "content/lines/Lines.h"

#include "core/bus/ISender.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <vector>

namespace Qorv {

namespace {

constexpr glm::vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

Engine::Ref<Lines> Lines::instance;

void Lines::OnCreated() {
    instance.Reset(this);
    // A Lines object placed under a parent is not marked to survive scene loads; only a root is.
    if (Owner() && !Owner()->Parent()) Owner()->SetSurvivesSceneLoad(true);
}

void Lines::OnDestroyed() {
    // A newer instance may have taken the reference, and the end of an older one must not clear
    // it.
    if (instance.Get() == this) instance.Reset(nullptr);
}

void Lines::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

Engine::LineRenderer* Lines::Create(Engine::SceneObject* parent, float distance, glm::vec4 startColor,
                                    glm::vec4 endColor, float time, float, float) {
    Lines* lines = Instance();
    if (!lines) {
        Engine::Log::Error("Lines: no instance to draw a line with; put a 'Lines' object into the scene");
        return nullptr;
    }
    if (!parent) {
        Engine::Log::Error("Lines: no transform to draw a line from", lines);
        return nullptr;
    }
    Engine::World* world = parent->GetWorld();
    if (!world) return nullptr;
    Engine::SceneObject* object = world->CreateObject("Line_" + parent->Name());
    if (!object) return nullptr;
    auto* line = object->AddComponent<Engine::LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetStartWidth(StartWidth);
    line->SetEndWidth(EndWidth);
    line->SetStartColor(startColor);
    line->SetEndColor(endColor);
    const glm::vec3 from = parent->Position();
    // Forward is the local +Z axis turned by the rotation: unrotated at (1, 0, 0), a distance of
    // 100 ends the line at (1, 0, 100).
    const glm::vec3 forward = parent->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    line->SetPositions({from, from + forward * distance});
    // Scheduled at once rather than from a timer behaviour's start, so a line hidden before its
    // first frame still goes.
    if (time > 0.0f) world->Destroy(object, time);
    return line;
}

Engine::LineRenderer* Lines::Create(Engine::SceneObject* parent, glm::vec4 color) {
    // A time of -1 fails the time > 0 test, so no removal is scheduled.
    return Create(parent, 100.0f, color, color, -1.0f);
}

void Lines::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::WeaponUsed) return;
    Create(ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0), 100.0f, Red, Red, 10.0f);
}

} // namespace Qorv
