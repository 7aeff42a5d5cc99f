#pragma once

#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "data/departments/DataDepartment.h"
#include "data/departments/DataDepartments.h"
#include "data/departments/ReferenceDepartment.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <string>

namespace Qorv {

/// Builds the office's department objects once the profile has loaded: one object per department
/// record, from its designer template, under departmentsRoot. Designer field: "departmentsRoot".
class DepartmentsView : public SceneBehaviourBase, public ISubscriber {
public:
    /// "[DepartmentsView] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// On ProfileLoaded: the departments of the profile; other messages are ignored.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// CreateDepartment for every department record in order.
    void InitDepartments(DataDepartments* departments);
    /// Builds the department's object from the designer template, named after the designer id,
    /// and hands it the two records through its DepartmentView.
    void CreateDepartment(ReferenceDepartment& reference, DataDepartment& record);

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, departmentsRoot); }

    /// Parent of the department objects (none: they become roots).
    Engine::Ref<Engine::SceneObject> departmentsRoot;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv
