#pragma once

#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/Method.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Qorv::UI {

/// Loads a UI part: one copy of every template in a folder under the asset root (the template
/// files "<path>/<name>.json", in the order of their names). Each copy is named exactly like its
/// template and placed under the instantiator's own object (setParent) or at the top of the scene,
/// keeping its local layout. One frame after a load, Message::TranslateAll goes to the
/// instantiator's subscribers, so the new objects have been created, have started and have
/// subscribed before they are asked to translate their texts.
///
/// Designer fields: "path" ("UI/Battle"), "setParent" (true), "check" (false: with true a template
/// is skipped while an active scene object of its name exists), "method" (Started).
class Instantiator : public Engine::Behaviour, public ISender {
public:
    /// Asset folder of the templates.
    std::string path = "UI/Battle";
    /// Copies go under this object; false: at the top of the scene.
    bool setParent = true;
    /// Skip a template while an active scene object of the same name exists.
    bool check = false;
    /// When the folder is loaded without being asked.
    Qorv::UI::Method method = Qorv::UI::Method::Started;
    /// The objects of the last load, one slot per template in folder order; a skipped or failed
    /// template leaves its slot empty.
    std::vector<Engine::Ref<Engine::SceneObject>> instantiated;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, path);
        QORV_FIELD(v, setParent);
        QORV_FIELD(v, check);
        QORV_FIELD(v, method);
    }

    /// Adds a new instantiator of path to the object and gives it (nullptr for a missing object or
    /// one that takes no components). Its creation step runs while it is added, before path is set,
    /// so it loads when it starts (method Started, the default).
    static Instantiator* Create(Engine::SceneObject* object, std::string path);

    /// "[Instantiator] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    std::vector<ISubscriber*> Subscribers() const override;
    void AddSubscriber(ISubscriber* subscriber) override;
    void RemoveSubscriber(ISubscriber* subscriber) override;
    /// Calls every subscriber's Reaction in list order, reading the list's length before each step.
    void Event(Qorv::Message message, const MessageParameters& parameters) override;

    /// Destroys every object of the last load (empty slots are skipped), then this instantiator.
    virtual void DestroyAll();
    /// Instantiate, then the component T of each object of the load, one slot per template: empty
    /// for an empty slot and, with an information line, for an object without a T.
    template <class T>
    std::vector<T*> InstantiateAll();
    /// Loads the folder (see the class). Loading again makes a second set and forgets the first.
    virtual void Instantiate();

protected:
    /// Instantiate when method is Created.
    void OnCreated() override;
    /// Instantiate when method is Started.
    void OnStarted() override;

private:
    static Engine::Routine SendTranslateAll(Engine::Ref<Instantiator> self);
    static void ReportMissingComponent(const Engine::SceneObject& object, const std::type_info& type);

    SubscriberList subscribers{SubscriberList::Walk::Index};
};

template <class T>
std::vector<T*> Instantiator::InstantiateAll() {
    Instantiate();
    std::vector<T*> out(instantiated.size(), nullptr);
    for (size_t i = 0; i < instantiated.size(); ++i) {
        Engine::SceneObject* object = instantiated[i].Get();
        if (!object) continue;
        out[i] = object->GetComponent<T>();
        if (!out[i]) ReportMissingComponent(*object, typeid(T));
    }
    return out;
}

} // namespace Qorv::UI
