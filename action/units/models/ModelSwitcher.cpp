/*
 * Turns messages into models. Reaction filters by Check, passes the payload to SetModel, which
 * builds a path and ends in the template overload of InstantiateModel, and then announces the
 * result to the subscribers. InstantiateModels feeds the same overload from a whole folder. These
 * steps are virtual, so a derived switcher can replace one and keep the rest.
 */
#include "action/units/models/ModelSwitcher.h"

#include "action/units/contracts/IIKController.h"
#include "action/units/models/Model.h"
#include "content/AssetFiles.h"
#include "content/ObjectTemplate.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/IUI.h"
#include "core/types/Page.h"
#include "data/contracts/IWeaponEntity.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv {

using ExtensionMethods::Get;

std::string ModelSwitcher::Description() const {
    return "[ModelSwitcher] " + (Owner() ? Owner()->Name() : std::string());
}

void ModelSwitcher::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void ModelSwitcher::SetSender(ISender* sender) {
    if (!sender) return;
    // The list must stay free of duplicates because OnEnabled and OnDestroyed walk it to subscribe
    // and unsubscribe.
    for (const auto& known : senders)
        if (known.Get() == sender) return;
    senders.emplace_back(sender);
    sender->AddSubscriber(this);
}

bool ModelSwitcher::Check(Qorv::Message received, const MessageParameters&) {
    // None names no message: such a switcher makes models only when told to directly.
    return message != Qorv::Message::None && received == message;
}

void ModelSwitcher::Reaction(Qorv::Message received, const MessageParameters& parameters) {
    // Handled before Check, so the base page shows the object again whatever the switcher's own
    // message is.
    if ((received == Qorv::Message::SetPage || received == Qorv::Message::SignIn) &&
        Get<Page>(parameters, 0) == Page::Base && Owner())
        Owner()->SetActive(true);
    if (!Check(received, parameters)) return;
    IModel* result = SetModel(parameters);
    // Sent for a null result too, so subscribers must accept a null model.
    Event(Qorv::Message::ModelInstantiated, {result});
}

Engine::SceneObject* ModelSwitcher::RootOrSelf() {
    // An unset or destroyed root falls back to the own object, and that choice is stored.
    if (!root.Get()) root.Reset(Owner());
    return root.Get();
}

IModel* ModelSwitcher::SetModel(const MessageParameters& parameters) {
    RootOrSelf();
    const IWeaponEntity* entity = Get<IWeaponEntity*>(parameters, 0);
    return entity ? InstantiateModel(*entity) : nullptr;
}

Model* ModelSwitcher::InstantiateModel(const IWeaponEntity& entity) {
    // The separator is added even if modelsPath ends in one: "Models/Units/" with slot Primary and
    // base X gives "Models/Units//Primary/X".
    const std::string path = ExtensionMethods::Format("{0}/{1}/{2}", modelsPath, entity.Slot(), entity.PrefabBase());
    auto found = ObjectTemplate::Load(path);
    if (!found) {
        Engine::Log::Error(ExtensionMethods::Format("Model '{0}' is not found!", path), Owner());
        return nullptr;
    }
    return InstantiateModel(*found);
}

void ModelSwitcher::InstantiateModels() {
    // The list stays empty if no template yielded a model, and then a later call goes through the
    // folder again.
    if (!models.empty()) return;
    std::vector<Model*> made;
    // Other templates of the folder are not model templates: passed over without a word.
    loadingFolder = true;
    for (const std::string& file : AssetFiles::JsonFilesIn(modelsPath)) {
        auto found = ObjectTemplate::Load(file);
        if (!found) continue;
        // References are stored in models only after the loop, once all are made.
        if (Model* model = InstantiateModel(*found)) made.push_back(model);
    }
    loadingFolder = false;
    Engine::Log::Info(Owner()->Name() + " models is null, load from " + std::to_string(made.size()), Owner());
    for (Model* model : made) models.emplace_back(model);
}

Model* ModelSwitcher::InstantiateModel(const ObjectTemplate& modelTemplate) {
    Engine::SceneObject* parent = RootOrSelf();
    if (!parent) return nullptr;
    Engine::SceneObject* copy = modelTemplate.Instantiate(*parent->GetWorld(), parent);
    if (!copy) return nullptr;
    if (auto* model = copy->GetComponent<Model>()) return model;
    // Not a model template: nothing of it stays.
    parent->GetWorld()->DestroyImmediate(copy);
    // Silent while InstantiateModels runs, since a folder may hold templates of other things.
    if (!loadingFolder) Engine::Log::Error(ExtensionMethods::Format("Model '{0}' is not found!", modelTemplate.File()), Owner());
    return nullptr;
}

std::vector<Model*> ModelSwitcher::Models() const {
    std::vector<Model*> out;
    for (const auto& model : models)
        if (Model* m = model.Get()) out.push_back(m);
    return out;
}

void ModelSwitcher::OnStarted() {
    if (message == Qorv::Message::ZindleChase) {
        InstantiateModels();
        auto* ui = UI();
        // Comes after the models are made. A missing UI service counts as not being on the base
        // page, so the object is hidden then as well.
        if (!ui || ui->CurrentPage() != Page::Base) Owner()->SetActive(false);
    }
    // Lets the IK controller, even an inactive one, hear ModelInstantiated.
    if (auto* ik = Owner()->GetComponentInChildren<IIKController>(true)) AddSubscriber(ik);
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) SetSender(ExtensionsBase::Instance(Qorv::StaticType::UI));
}

void ModelSwitcher::OnEnabled() {
    // Runs on each activation; senders that no longer exist are skipped.
    for (const auto& sender : senders)
        if (ISender* s = sender.Get()) s->AddSubscriber(this);
}

void ModelSwitcher::OnDestroyed() {
    // Takes the switcher off each living sender's list so that none of them keeps calling it after
    // its end.
    for (const auto& sender : senders)
        if (ISender* s = sender.Get()) s->RemoveSubscriber(this);
}

} // namespace Qorv
