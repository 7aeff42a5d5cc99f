#pragma once

#include "data/profile/SaveParameter.h"

#include <string>

namespace Qorv {

/// A save parameter whose chain is stored as a text setting.
class SaveString : public SaveParameter {
public:
    /// The value starts empty and then takes the given text.
    SaveString(SaveKey saveKey, std::string text);

    SaveValue Get() const override;
    void Set(const SaveValue& newValue) override;
    void SaveToSystem() override;
    void LoadFromSystem() override;

private:
    std::string value;
};

} // namespace Qorv
