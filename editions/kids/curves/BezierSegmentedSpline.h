#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "editions/kids/curves/BezierSpline.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

/// A spline with the designer's markers of its points and segments (not read in play).
/// Designer fields after the spline's: "visualPoints", "segments".
class BezierSegmentedSpline : public BezierSpline {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> visualPoints;
    std::vector<Engine::Ref<Engine::SceneObject>> segments;

    void DeclareFields(Engine::FieldVisitor& v) {
        BezierSpline::DeclareFields(v);
        QORV_FIELD(v, visualPoints);
        QORV_FIELD(v, segments);
    }
};

} // namespace Qorv::ZIVIDA
