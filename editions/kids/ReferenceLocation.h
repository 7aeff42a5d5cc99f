#pragma once

#include "data/reference/Reference.h"
#include "data/reference/ReferenceCollection.h"
#include "editions/kids/LevelType.h"
#include "editions/kids/ReferenceLevel.h"
#include "editions/kids/ReferenceLevels.h"
#include "engine/Fields.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <string>

namespace Qorv::ZIVIDA {

/// A location of the map (ReferenceType::Locations) with its mini-levels, one per level type. Its
/// icon is the map picture and its iconComplete the picture shown while it is not ready; the key
/// of its name is the id followed by "_name".
///
/// Designer fields after Reference's: "levelSelectBack", "blankIcon", "levelIconBack",
/// "levelBonusIconBack", "animatedIcon", "levels", "isDefault", "isReady", "hidden", "navigationMenu",
/// "bonusBlockingObject", "blurColor" (white). JSON keys after Reference's: "levelSelectBack",
/// "blankIcon", "levelIconBack", "levelBonusIconBack", "levels", "isDefault"; the other fields are
/// designer fields only.
class ReferenceLocation : public Reference {
public:
    std::string levelSelectBack;
    std::string blankIcon;
    std::string levelIconBack;
    std::string levelBonusIconBack;
    /// Template of the animated picture of an available location's map icon.
    std::string animatedIcon;
    std::shared_ptr<ReferenceLevels> levels;
    bool isDefault = false;
    /// False: only announced as coming soon; it cannot be entered.
    bool isReady = true;
    /// No icon on the map.
    bool hidden = false;
    /// Template of the navigation buttons of the level-select screen.
    std::string navigationMenu;
    /// Template of the lock over the bonus icon.
    std::string bonusBlockingObject;
    Engine::UI::Color blurColor{1.0f};

    ReferenceLocation() { type = ReferenceType::Locations; }

    /// The first level of that type, or nullptr.
    ReferenceLevel* GetLevelByType(LevelType levelType) const;
    /// The level records in designer order (none without a levels collection).
    std::vector<std::shared_ptr<ReferenceLevel>> Levels() const;

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

private:
    // Levels read without a name are named after the location.
    void NameLevels();
};

} // namespace Qorv::ZIVIDA
