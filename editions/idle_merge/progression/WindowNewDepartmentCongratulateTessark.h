#pragma once

#include "core/bus/MessageParameters.h"
#include "editions/idle_merge/progression/WindowCongratulateBase.h"

#include <string>

namespace Qorv {

/// A congratulation with a given picture and text. Payload [page, icon path, description key,
/// return page]. Designer fields: those of WindowCongratulateBase.
class WindowNewDepartmentCongratulateTessark : public WindowCongratulateBase {
public:
    std::string Description() const override;
    void AfterShow(const MessageParameters& parameters) override;

    const std::string& IconPath() const { return iconPath; }
    const std::string& DescriptionText() const { return descriptionText; }

private:
    std::string iconPath;
    std::string descriptionText;
};

} // namespace Qorv
