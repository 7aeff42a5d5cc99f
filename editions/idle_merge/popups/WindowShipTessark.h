#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <vector>

namespace Qorv {

class ReferenceUnit;

/// Base of the windows that show one ship kind (parameters [ReferenceUnit]): its translated name,
/// its picture (the icon path followed by _slot, then _quality when the kind of window names
/// one) and its speed and earning bars, made again at every showing.
class WindowShipTessark : public UI::Window {
public:
    Engine::Ref<Engine::UI::Text> txtNewUnitName;
    Engine::Ref<Engine::UI::Image> imgNewUnitIcon;
    Engine::Ref<Engine::SceneObject> cntCharacterPlacer;

    /// The base after-show, then the first ReferenceUnit of the parameters drawn (a warning
    /// without one).
    void AfterShow(const MessageParameters& parameters) override;

    /// The ship kind shown, or nullptr.
    ReferenceUnit* NewUnit() const { return newUnit.Get(); }
    /// The characteristic bars while they live.
    const std::vector<Engine::Ref<UI::IUIItem>>& CharDescriptors() const { return charDescriptors; }

protected:
    explicit WindowShipTessark(const char* quality) : quality(quality) {}
    /// The name, the picture and the bars.
    virtual void Draw(ReferenceUnit& ship);

private:
    const char* quality;
    Engine::Ref<ReferenceUnit> newUnit;
    std::vector<Engine::Ref<UI::IUIItem>> charDescriptors;
};

} // namespace Qorv
