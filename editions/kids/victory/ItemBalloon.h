#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "editions/kids/drag/ItemTypes.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Qorv::UI {

/// One balloon of the victory celebration. Activated, it stands at its parent's origin and rises
/// by fullHeight along its parent's up in a random time between minTime and maxTime, then jumps
/// back and rises again for as long as it stays activated. A tap pops it: the picture hides, the
/// pop sound plays and the pop effect whose number is the last digit of the picture's name (1 for
/// the first of deathObjects) is made at the balloon under its parent; the balloon rises on unseen
/// and shows again at its start. Deactivated, it hides and ends the rise it is in at its start.
///
/// Designer fields after UIBase's: "canvas", "itemType" (None; "type" names the component),
/// "image", "fullHeight" (3000), "minTime" (0.2), "maxTime" (0.5), "minX", "maxX", "minY", "maxY"
/// (not read), "deathObjects" (template paths of the pop effects), "popSound" (0).
class ItemBalloon : public UIBase {
public:
    Engine::Ref<Engine::UI::Canvas> canvas;
    ItemTypes type = ItemTypes::None;
    Engine::Ref<Engine::UI::Image> image;
    float fullHeight = 3000.0f;
    float minTime = 0.2f;
    float maxTime = 0.5f;
    float minX = 0.2f;
    float maxX = 0.5f;
    float minY = 2.0f;
    float maxY = 5.0f;
    std::vector<std::string> deathObjects;
    int popSound = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, canvas);
        v.Field("itemType", type);
        QORV_FIELD(v, image);
        QORV_FIELD(v, fullHeight);
        QORV_FIELD(v, minTime);
        QORV_FIELD(v, maxTime);
        QORV_FIELD(v, minX);
        QORV_FIELD(v, maxX);
        QORV_FIELD(v, minY);
        QORV_FIELD(v, maxY);
        QORV_FIELD(v, deathObjects);
        QORV_FIELD(v, popSound);
    }

    ItemTypes Type() const { return type; }
    /// The kind's name followed by the object's name.
    std::string Id() const;
    /// Sets the picture, then Activate().
    void Activate(const std::string& sprite);
    /// Back to the parent's origin, picture shown, rising.
    void Activate();
    /// Stops rising after the current rise; the picture hides at once.
    void Deactivate();
    /// The tap: pops the balloon.
    void OnClick();

    bool Activated() const { return activated; }
    glm::vec3 StartPos() const { return startPos; }
    /// Rises begun since the balloon was made, and the duration of the last one.
    int Rises() const { return rises; }
    float LastRiseTime() const { return lastRiseTime; }
    /// The pop effects made, in order (destroyed ones read as absent).
    const std::vector<Engine::Ref<Engine::SceneObject>>& Pops() const { return pops; }

private:
    void Move();
    void OnRiseEnd(int rise);
    void ShowPicture(bool show);

    bool activated = false;
    glm::vec3 startPos{0.0f};
    int rises = 0;
    float lastRiseTime = 0.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> pops;
};

} // namespace Qorv::UI
