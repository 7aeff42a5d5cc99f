#pragma once

#include "data/profile/SaveParameter.h"

namespace Qorv {

/// A save parameter whose chain is stored as an integer setting.
class SaveInt : public SaveParameter {
public:
    SaveInt(SaveKey saveKey, int32_t startValue);

    SaveValue Get() const override;
    void Set(const SaveValue& newValue) override;
    void SaveToSystem() override;
    void LoadFromSystem() override;

private:
    int32_t value = 0;
};

} // namespace Qorv
