/*
 * Turns the profile's department records into scene objects. The view listens on
 * StaticType::ProfileCommon from its start until it is destroyed, and a ProfileLoaded message
 * makes it fetch the department collection and walk it in order. Each record that resolves to a
 * designer record gets an object instantiated from that record's template, and the object's
 * DepartmentView then receives both records.
 */
#include "data/departments/DepartmentsView.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/departments/DepartmentView.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

namespace Qorv {

std::string DepartmentsView::Description() const { return "[DepartmentsView] " + Name(); }

void DepartmentsView::SetDescription(const std::string& value) {
    // Description() puts its prefix back on reading: after setting "A" it gives "[DepartmentsView]
    // A", not "A".
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void DepartmentsView::OnStarted() { ExtensionsBase::AddSubscriber(StaticType::ProfileCommon, this); }

// Must name the same key and pointer as OnStarted, or the subscription would outlive the view.
void DepartmentsView::OnDestroyed() { ExtensionsBase::RemoveSubscriber(StaticType::ProfileCommon, this); }

void DepartmentsView::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    (void)parameters;
    if (message != Message::ProfileLoaded) return;
    InitDepartments(ExtensionsBase::GetDatas<DataDepartments>(ReferenceType::Department));
}

void DepartmentsView::InitDepartments(DataDepartments* departments) {
    if (!departments) {
        Engine::Log::Error(Description() + ": the profile holds no departments", this);
        return;
    }
    for (size_t i = 0; i < departments->Items().size(); ++i) {
        // The collection holds base records, so a record of another class is skipped without a log
        // line.
        auto* record = dynamic_cast<DataDepartment*>(departments->Items()[i].get());
        if (!record) continue;
        // A department whose designer record is gone has nothing to show (the lookup logs it).
        if (ReferenceDepartment* reference = record->Reference()) CreateDepartment(*reference, *record);
    }
}

void DepartmentsView::CreateDepartment(ReferenceDepartment& reference, DataDepartment& record) {
    Engine::World* world = GetWorld();
    if (!world) return;
    Engine::SceneObject* created =
        Engine::SceneLoader::Instantiate(*world, reference.Template(), departmentsRoot.Get());
    if (!created) return; // the loader has logged the template
    created->SetName(reference.Id());
    auto* view = created->GetComponent<DepartmentView>();
    // The component comes from the template, so it can only be checked once the object exists.
    if (!view) {
        Engine::Log::Error(ExtensionMethods::Format("{0}: the template '{1}' has no DepartmentView", Description(),
                                                    reference.Template()),
                           this);
        return;
    }
    view->Create(reference, record);
}

} // namespace Qorv
