#pragma once

#include "engine/Fields.h"
#include "ui/controls/UIButtonBase.h"

#include <string>

namespace Qorv::UI {

/// A button that opens a link in the system's web browser (LinkOpener: only https links; any other
/// is refused with an error line). The address is designer data: it has no default.
///
/// Designer fields after UIButtonBase's: "url".
class UIButtonURL : public UIButtonBase {
public:
    std::string url;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIButtonBase::DeclareFields(v);
        QORV_FIELD(v, url);
    }

    /// "[UIButtonURL] " + the object's name.
    std::string Description() const;

    /// The base action, then the link is opened.
    void OnTweenComplete() override;
};

} // namespace Qorv::UI
