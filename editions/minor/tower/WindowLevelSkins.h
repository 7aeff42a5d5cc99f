#pragma once

#include "editions/minor/tower/SkinWindowBase.h"

namespace Qorv {
class DataLong;
class DataUnitZindle;
class DataUnitsZindle;
}

namespace Qorv::UI {
class ItemLevelSkin;
}

namespace Qorv::ZINDLE {

/// The skin list: the items under skinsPlacer and the list's information panel.
/// Designer fields after Window's: "dragger", "skinsPlacer", "skinInformerPlacer",
/// "skinsToggleGroup".
class WindowLevelSkins : public SkinWindowBase {
public:
    Engine::Ref<Engine::SceneObject> skinsPlacer;

    void DeclareFields(Engine::FieldVisitor& v) {
        DeclareShared(v);
        QORV_FIELD(v, skinsPlacer);
    }

    std::string Description() const override { return "[WindowLevelSkins] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    void UpdateInfo() override;
    /// The step operations bound in the designer.
    void OnScrollLeft() { SelectAt(currentItem - 1); }
    void OnScrollRight() { SelectAt(currentItem + 1); }
};

} // namespace Qorv::ZINDLE
