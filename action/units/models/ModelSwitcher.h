#pragma once

#include "action/units/contracts/IModelSwitcher.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Qorv {

class IModel;
class IWeaponEntity;
class Model;
class ObjectTemplate;

/// Places models under its root from templates in a folder: on its message it makes the model of
/// the first weapon entity of the payload ("<modelsPath>/<slot name>/<PrefabBase>", no separator
/// removed) and tells its subscribers Message::ModelInstantiated [the model, or null]. With the
/// message ZindleChase it makes every model of its folder when it starts and hides itself unless
/// the UI shows the base page; SetPage or SignIn of the base page shows it again. It hears the UI
/// service and every sender given to SetSender, and subscribes again to them when it is activated.
class ModelSwitcher : public SceneBehaviourBase, public SubscriberSender, public virtual ISubscriber, public IModelSwitcher {
public:
    /// "[ModelSwitcher] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message received, const MessageParameters& parameters) override;

    /// Subscribes to the sender, once.
    void SetSender(ISender* sender);
    /// True for the switcher's own message.
    virtual bool Check(Qorv::Message received, const MessageParameters& parameters);
    /// The model for the payload (see the class), or nullptr.
    virtual IModel* SetModel(const MessageParameters& parameters);
    /// The model of the entity's slot and base template, or nullptr with the error "Model '<path>'
    /// is not found!".
    virtual Model* InstantiateModel(const IWeaponEntity& entity);
    /// Once, while no model was made: every model template of the folder, in the order of the
    /// files' names.
    virtual void InstantiateModels();
    /// A copy of the template under the root (its local position, rotation and scale kept); nullptr
    /// when the template's root has no Model (the copy is taken away again, and the error names
    /// the file).
    virtual Model* InstantiateModel(const ObjectTemplate& modelTemplate);

    const std::string& Path() const { return modelsPath; }
    Qorv::Message Message() const { return message; }
    Engine::SceneObject* Root() const { return root.Get(); }
    /// The models made by InstantiateModels (destroyed ones left out).
    std::vector<Model*> Models() const;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, modelsPath);
        QORV_FIELD(v, message);
        QORV_FIELD(v, root);
    }

    /// Designer fields: the template folder, the message that changes the model, and the parent of
    /// the models (the own object when unset).
    std::string modelsPath = "Models/Units/";
    Qorv::Message message = Qorv::Message::None;
    Engine::Ref<Engine::SceneObject> root;

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    Engine::SceneObject* RootOrSelf();

    std::vector<Engine::Ref<Model>> models;
    std::vector<Engine::Ref<ISender>> senders;
    bool loadingFolder = false;
};

} // namespace Qorv
