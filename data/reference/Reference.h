#pragma once

#include "data/reference/ReferenceIcon.h"

#include <string>

namespace Qorv {

/// Base of nearly every designer record: adds the text key of the display name and the resource
/// path of the template that shows the record.
/// Designer fields and JSON keys after the base's: "name", "template".
class Reference : public ReferenceIcon {
public:
    /// The text key of the display name.
    std::string Name() const override { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }
    /// Resource path of the object template that shows the record.
    const std::string& Template() const { return templatePath; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string name;
    std::string templatePath;
};

} // namespace Qorv
