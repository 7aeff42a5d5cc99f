#pragma once

#include "core/files/ReferenceType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv {
class Data;
}

namespace Qorv::UI {

/// Shows one player record, for its whole life: the icon of its designer record and its amount
/// (in the number's shortest text, without groups or suffix). It finds the record when it
/// starts; an id without a player record shows nothing and is not followed.
///
/// Designer fields after UIBase's: "referenceType" (Resources), "referenceId" ("resources.money"),
/// "icon" (image), "text" (label).
class ItemReferenceUniversalDrawer : public UIBase {
public:
    Qorv::ReferenceType referenceType = Qorv::ReferenceType::Resources;
    std::string referenceId = "resources.money";
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> text;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, referenceType);
        QORV_FIELD(v, referenceId);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, text);
    }

    /// The record shown, or nullptr.
    Qorv::Data* Data() const { return data.Get(); }
    /// Shows the record's icon and amount.
    void Redraw();

protected:
    /// Finds the record, follows it and draws it once.
    void OnStarted() override;

private:
    Engine::Ref<Qorv::Data> data;
    Engine::Connection dataChanges;
};

} // namespace Qorv::UI
