#pragma once

#include "data/profile/SaveParameter.h"

namespace Qorv {

/// A save parameter whose chain is stored as a float setting.
class SaveFloat : public SaveParameter {
public:
    SaveFloat(SaveKey saveKey, float startValue);

    SaveValue Get() const override;
    void Set(const SaveValue& newValue) override;
    void SaveToSystem() override;
    void LoadFromSystem() override;

private:
    float value = 0.0f;
};

} // namespace Qorv
