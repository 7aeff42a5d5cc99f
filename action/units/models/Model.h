#pragma once

#include "action/units/contracts/IModel.h"
#include "action/units/contracts/ModelType.h"
#include "action/units/models/IKElement.h"
#include "action/units/models/ModelPointSettings.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The component on the root of a model made from a template (a unit, a weapon, a piece of
/// equipment): its pose at each kind of point, its offset in a hand, its IK goals and its animation
/// controller (a resource path, loaded at first use).
///
/// SetParent puts the model under a point in the pose of the point's kind (the origin with zero
/// angles when the kind has none; of two poses of one kind the later counts), at scale 1, and moves
/// the whole model to the layer "LocalPlayer" for the first-person view, "RemotePlayer" otherwise.
class Model : public SceneBehaviourBase, public virtual IModel {
public:
    glm::vec3 ParentPosition() const override { return parentPosition; }
    glm::vec3 ParentEulerAngles() const override { return parentEulerAngles; }
    Engine::SceneObject* Transform() const override { return Owner(); }
    std::vector<IIKElement*> IKElements() const override;
    Engine::AnimatorController* Controller() const override;
    std::shared_ptr<const Engine::AnimatorController> SharedController() const override;
    /// The IK elements of the type, in order.
    std::vector<IIKElement*> GetIKByType(IKType ikType) const override;
    void SetParent(Engine::SceneObject* parent, ModelPointType pointType) override;
    /// Destroys the model's object at once.
    void DestroySelf() override;

    /// Does nothing here; ModelItem finds its skin.
    virtual void Init() {}
    virtual ModelType Type() const { return ModelType::None; }
    virtual int32_t ID() const { return id; }
    virtual void SetID(int32_t value) { id = value; }
    /// Shows or hides the model's object.
    virtual void SetActive(bool value);

    /// The pose of a kind of point, or nullptr.
    const ModelPointSettings* PointSettings(ModelPointType pointType) const;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, id);
        QORV_FIELD(v, settings);
        QORV_FIELD(v, parentPosition);
        QORV_FIELD(v, parentEulerAngles);
        QORV_FIELD(v, ikElements);
        QORV_FIELD(v, controller);
    }

    /// Designer fields.
    int32_t id = -1;
    std::vector<ModelPointSettings> settings;
    /// The model's offset relative to a hand or holder (read by the hands).
    glm::vec3 parentPosition{-0.13f, 0.0f, 0.0f};
    glm::vec3 parentEulerAngles{0.0f};
    std::vector<IKElement> ikElements;
    /// Resource path of the animation controller asset ("" for none).
    std::string controller;

private:
    mutable std::map<ModelPointType, ModelPointSettings> modelPointSettingsDictionary;
    mutable bool dictionaryBuilt = false;
    mutable std::shared_ptr<const Engine::AnimatorController> loadedController;
    mutable std::string loadedPath;
};

} // namespace Qorv
