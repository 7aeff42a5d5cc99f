#pragma once

#include "data/player/Data.h"
#include "editions/idle_merge/reference/ReferenceFeature.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {

class IPayer;

/// The player's record of a feature (ReferenceType::Features): whether the player has been shown
/// it. It goes from not shown to shown once. JSON key after the base's: "show".
class DataFeature : public Data {
public:
    DataFeature() = default;
    DataFeature(std::string id, const IReference& reference);

    /// The player has been shown the feature.
    bool Show() const { return show; }
    /// The feature's designer record, cached while its id matches.
    ReferenceFeature* Reference() override;

    /// Listens to the player's record of the ship kind of the required level (when there is one),
    /// so that its changes reach this record's listeners while the feature is not shown.
    void Subscribe();
    /// While not shown: raises this record's change notice.
    void OnChangedUnit();
    /// Marks the feature shown; announced.
    void SetShow();
    /// Whether the required ship level has been owned.
    bool Opened(IPayer* payer);

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    void Unsubscribe();

    bool show = false;
    // Not saved: kept while its id matches.
    Engine::Ref<ReferenceFeature> referenceFeature;
    // The ship record listened to, and the handler's token there.
    Engine::Ref<Qorv::Data> unit;
    // The handler names this record: it leaves the unit when the feature goes.
    Engine::Connection unitChanges;
};

} // namespace Qorv
