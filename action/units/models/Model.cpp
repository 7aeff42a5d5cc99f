/*
 * Gives a model its pose under a parent, its IK goals and its animation controller. Poses and
 * controller are worked out on demand inside const methods and kept in mutable members; SetParent
 * relies on PointSettings for the pose.
 */
#include "action/units/models/Model.h"

#include "action/units/ActionLayers.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/AnimatorController.h"

namespace Qorv {

std::vector<IIKElement*> Model::IKElements() const {
    std::vector<IIKElement*> out;
    out.reserve(ikElements.size());
    // The pointers lead into ikElements itself, so changes made through them reach the model, and
    // they hold only until that vector is resized.
    for (const IKElement& element : ikElements) out.push_back(const_cast<IKElement*>(&element));
    return out;
}

std::vector<IIKElement*> Model::GetIKByType(IKType ikType) const {
    std::vector<IIKElement*> out;
    for (const IKElement& element : ikElements)
        if (element.Type() == ikType) out.push_back(const_cast<IKElement*>(&element));
    return out;
}

std::shared_ptr<const Engine::AnimatorController> Model::SharedController() const {
    if (controller.empty()) return nullptr;
    // Loads again when the path has changed, and also when the last load gave nothing, so a failed
    // load is retried on each call.
    if (!loadedController || loadedPath != controller) {
        loadedController = Engine::AnimatorController::Load(controller);
        loadedPath = controller;
    }
    return loadedController;
}

Engine::AnimatorController* Model::Controller() const {
    // The contract hands out a plain pointer; the asset itself is shared and never changed here.
    return const_cast<Engine::AnimatorController*>(SharedController().get());
}

const ModelPointSettings* Model::PointSettings(ModelPointType pointType) const {
    if (!dictionaryBuilt) {
        // The settings are copied once; edits to them after the first lookup have no effect. With
        // two entries of one type, insert_or_assign lets the later win.
        for (const ModelPointSettings& s : settings) modelPointSettingsDictionary.insert_or_assign(s.type, s);
        dictionaryBuilt = true;
    }
    const auto found = modelPointSettingsDictionary.find(pointType);
    return found == modelPointSettingsDictionary.end() ? nullptr : &found->second;
}

void Model::SetParent(Engine::SceneObject* parent, ModelPointType pointType) {
    if (!Owner()) return;
    const ModelPointSettings* pose = PointSettings(pointType);
    ExtensionMethods::SetParent(Owner(), parent, pose ? pose->localPosition : glm::vec3(0.0f),
                                pose ? pose->localEuler : glm::vec3(0.0f));
    ExtensionMethods::SetLayer(Owner(), NameToLayer(pointType == ModelPointType::FirstPerson ? "LocalPlayer" : "RemotePlayer"));
}

void Model::SetActive(bool value) {
    if (Owner()) Owner()->SetActive(value);
}

void Model::DestroySelf() {
    // This component belongs to the destroyed object, so the model must not be used after the
    // call.
    if (Owner()) Owner()->GetWorld()->DestroyImmediate(Owner());
}

} // namespace Qorv
