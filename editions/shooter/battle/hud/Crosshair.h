#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// The crosshair: its spread grows by dumpForce / dumpDelta a shot (Message::Shot), capped at
/// dumpForce, and falls by dumpTime a second, not below 0; the element's scale is 1 + the spread.
/// Message::Zoom [true] hides the image, [false] shows it again. Both come from the router.
///
/// Designer fields after UIBase's: "image", "dumpForce" (1), "dumpDelta" (5), "dumpTime" (0.5),
/// "dump" (kept with the data, not read), "currentValue" (0).
class Crosshair : public UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Image> image;
    float dumpForce = 1.0f;
    float dumpDelta = 5.0f;
    float dumpTime = 0.5f;
    float dump = 0.0f;
    float currentValue = 0.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, image);
        QORV_FIELD(v, dumpForce);
        QORV_FIELD(v, dumpDelta);
        QORV_FIELD(v, dumpTime);
        QORV_FIELD(v, dump);
        QORV_FIELD(v, currentValue);
    }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

} // namespace Qorv::UI
