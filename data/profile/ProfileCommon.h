#pragma once

#include "data/departments/DataDepartments.h"
#include "data/profile/ProfileBase.h"

#include <string>
#include <vector>

namespace Qorv {

/// The office edition's profile: the shared collections plus the player's departments, kept under
/// "departments" in the whole-profile dictionary and in a file of their own
/// (ReferenceType::Department). A change of any department's rooms counts as a change of the
/// departments.
class ProfileCommon : public ProfileBase {
public:
    /// "[StaticPattern] " + the object's name.
    std::string Description() const override;
    /// Ignores every message.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The shared collections and the departments, then the hooks on the departments and their
    /// rooms, then Message::ProfileLoaded [resources, departments].
    void Deserealize(const Engine::ValueDict& dictionary) override;
    /// The base, then the hooks on the rooms of every department.
    void Subscribe() override;

protected:
    std::vector<Entry> EditionCollections() override { return {{"departments", &departments}}; }

    DataDepartments departments;

private:
    /// Hooks the rooms of every department that are not hooked yet (records read anew get new
    /// rooms collections).
    void WatchDepartments();
};

} // namespace Qorv
