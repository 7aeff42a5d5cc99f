#pragma once

#include "core/types/Page.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/UIBase.h"

#include <string>

namespace Engine::UI {
class Button;
}

namespace Qorv {

namespace UI {
class ItemHeader;
}

/// The title header of a window of the edition: when it starts, an ItemHeader (item kind
/// ItemHeader) is made under root with [key, page]: the translated title and a back button that
/// asks for page.
///
/// Designer fields after UIBase's: "root" (the header's parent; none: no header), "key" (the title's
/// translation key, "window_shop_title"), "page" (Main).
class PanelHeader : public UI::UIBase {
public:
    Engine::Ref<Engine::SceneObject> root;
    std::string key = "window_shop_title";
    Qorv::Page page = Qorv::Page::Main;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, root);
        QORV_FIELD(v, key);
        QORV_FIELD(v, page);
    }

    /// The header made, or nullptr.
    UI::ItemHeader* Header() const { return header.Get(); }
    /// The header's back button, or nullptr.
    Engine::UI::Button* GetButtonObject() const;

protected:
    void OnStarted() override;

private:
    Engine::Ref<UI::ItemHeader> header;
};

} // namespace Qorv
