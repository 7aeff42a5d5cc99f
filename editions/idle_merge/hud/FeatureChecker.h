#pragma once

#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv {

class DataFeature;

/// Reveals a scene object once a feature opens (its ship level has been owned), once per feature:
/// the first time it opens the congratulation page CongratulationFeature [the feature's icon, its
/// name] is queued and the feature is marked shown (saved). A feature shown in an earlier run is
/// left alone from creation on, and so is the object: it keeps its scene state, which shows it.
/// Until then the object is active exactly while the feature is open.
///
/// Designer fields after UIBase's: "dataId" (the feature, "features.randomBonuses"),
/// "gameObjectActivate" (the object revealed).
class FeatureChecker : public UI::UIBase {
public:
    std::string dataId = "features.randomBonuses";
    Engine::Ref<Engine::SceneObject> gameObjectActivate;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, dataId);
        QORV_FIELD(v, gameObjectActivate);
    }

    /// The feature's record while it is followed, or nullptr.
    DataFeature* Feature() const { return dataFeature.Get(); }

    /// Shows or hides the object by the feature; announces and marks a feature opening for the first
    /// time. Without an events queue the object is shown but the feature is not marked shown, so
    /// the announcement is made in a later run.
    void OnChanged();

protected:
    /// UIBase's set-up, then the feature followed while it has not been shown.
    void OnCreated() override;

private:
    void Forget();

    Engine::Ref<DataFeature> dataFeature;
    Engine::Connection changes;
};

} // namespace Qorv
