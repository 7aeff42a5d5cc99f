#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

#include <glm/glm.hpp>

namespace Qorv::ZIVIDA {

/// A designer marker of a maze: a point of the path, its lit form, the point after it and the line
/// that fills towards it. Only ItemLevelMaze reads it.
///
/// Designer fields: "point", "activatedPoint", "nextPoint", "filledLine".
class MazePoint : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> point;
    Engine::Ref<Engine::SceneObject> activatedPoint;
    Engine::Ref<MazePoint> nextPoint;
    Engine::Ref<Engine::UI::Image> filledLine;

    Engine::UI::Image* FilledLine() const { return filledLine.Get(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, point);
        QORV_FIELD(v, activatedPoint);
        QORV_FIELD(v, nextPoint);
        QORV_FIELD(v, filledLine);
    }
};

} // namespace Qorv::ZIVIDA
