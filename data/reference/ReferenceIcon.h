#pragma once

#include "data/reference/ReferenceBase.h"

#include <string>
#include <string_view>

namespace Qorv {

/// A designer record with an icon and an icon for its completed state (resource paths).
/// Designer fields and JSON keys after the base's: "icon", "iconComplete".
class ReferenceIcon : public ReferenceBase {
public:
    /// Icon + "_" + type, then "_" + quality when a quality is given.
    virtual std::string GetIcon(std::string_view type, std::string_view quality) const;
    virtual std::string Icon() const { return icon; }
    virtual void SetIcon(std::string value) { icon = std::move(value); }
    virtual std::string IconComplete() const { return iconComplete; }
    virtual void SetIconComplete(std::string value) { iconComplete = std::move(value); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string icon;
    std::string iconComplete;
};

} // namespace Qorv
