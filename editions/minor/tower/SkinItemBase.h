#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/items/UIItem.h"

#include <string>

namespace Qorv {
class DataUnitZindle;
}

namespace Qorv::UI {

/// What the skin items share: the skin record of their first parameter, refreshed on its change
/// notice (the connection goes with the item). An item's ID is a number of its own, unique in the
/// run; setting it does nothing.
class SkinItemBase : public UIItem {
public:
    SkinItemBase();
    int ID() const override { return number; }
    void SetID(int) override {}
    void Move(int) override {}
    void Initialize(const MessageParameters& parameters) override;
    /// Shows the skin; nothing without one.
    virtual void UpdateData() = 0;
    DataUnitZindle* Skin() const { return dataUnit.Get(); }

protected:
    /// Takes the skin and follows its change notice.
    void TakeSkin(DataUnitZindle* skin);
    /// The skin becomes the current one, when it is available.
    void SelectSkin();

    Engine::Ref<DataUnitZindle> dataUnit;
    Engine::Connection skinWatch;

private:
    int number = 0;
};

} // namespace Qorv::UI

