#pragma once

#include "editions/kids/levels/LevelMazeKey.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"
#include "editions/kids/curves/BezierSpline.h"
#include "editions/kids/hints/IHintMazeWalker.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::UI {

/// The maze's walker: dragged along a spline from progress 0 to 1, only forward and only while
/// the pointer lies ahead of it along the path (at full alignment progressMultiplier a frame). Its
/// segments fill and its points light up behind it; at the end the last point lights, the walker
/// takes no more pointer input and the key shows.
///
/// The walker sits in its parent's frame at the spline's point (in the spline's own frame) times
/// localPositionMultiplier; the pointer is read in the same frame.
///
/// Designer fields after UIBase's: "rect", "activePoints", "pointsIntervals", "complete", "cover",
/// "segments", "segmentsIntervals", "spline", "lookForward" (false), "mode" (0),
/// "progressMultiplier" (0.005), "localPositionMultiplier" (116), "smoothingSpeed" (5).
class ItemSplineWalker : public UIBase,
                         public Engine::UI::IPointerDownHandler,
                         public Engine::UI::IPointerUpHandler,
                         public ZIVIDA::IHintMazeWalker {
public:
    Engine::Ref<Engine::SceneObject> rect;
    std::vector<Engine::Ref<Engine::SceneObject>> activePoints;
    std::vector<float> pointsIntervals;
    Engine::Ref<Engine::UI::Image> complete;
    Engine::Ref<Engine::SceneObject> cover;
    std::vector<Engine::Ref<Engine::UI::Image>> segments;
    std::vector<glm::vec2> segmentsIntervals;
    Engine::Ref<ZIVIDA::BezierSpline> spline;
    bool lookForward = false;
    int mode = 0;
    glm::vec2 delta{0.0f};
    bool goingForward = true;
    bool drag = false;
    float duration = 0.0f;
    float progress = 0.0f;
    float progressMultiplier = 0.005f;
    float localPositionMultiplier = 116.0f;
    float smoothingSpeed = 5.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, rect);
        QORV_FIELD(v, activePoints);
        QORV_FIELD(v, pointsIntervals);
        QORV_FIELD(v, complete);
        QORV_FIELD(v, cover);
        QORV_FIELD(v, segments);
        QORV_FIELD(v, segmentsIntervals);
        QORV_FIELD(v, spline);
        QORV_FIELD(v, lookForward);
        QORV_FIELD(v, mode);
        QORV_FIELD(v, progressMultiplier);
        QORV_FIELD(v, localPositionMultiplier);
        QORV_FIELD(v, smoothingSpeed);
    }

    float Progress() const override { return progress; }
    // What the hint hand reads: the walker, and where on the screen a progress of the path lies.
    Engine::SceneObject* Transf() const override { return Owner(); }
    glm::vec3 PathPoint(float t) const override;
    ZIVIDA::LevelMazeKey* Key() const { return key.Get(); }
    void OnStartDrag();
    void OnEndDrag();
    void OnPointerDown(Engine::UI::PointerEventData&) override { OnStartDrag(); }
    void OnPointerUp(Engine::UI::PointerEventData&) override { OnEndDrag(); }
    /// One step towards a pointer at a position of the walker's parent frame: progress, the
    /// segments' fill, the lit points, the walker's place, and the end.
    void StepTowards(glm::vec2 pointer);
    /// The segments' fill and the points' lights for the current progress.
    void ApplyProgress();
    /// The path's point at t in the walker's parent frame.
    glm::vec2 LocalPathPoint(float t) const;

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    bool CheckData();
    Engine::Ref<ZIVIDA::LevelMazeKey> key;
    Engine::Ref<Engine::UI::Image> curSegment;
    bool finished = false;
    bool dataGood = false;
};

} // namespace Qorv::UI
