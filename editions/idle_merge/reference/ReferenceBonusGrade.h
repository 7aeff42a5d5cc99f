#pragma once

#include "core/contracts/ILocalization.h"
#include "data/reference/Reference.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/settings/Settings.h"
#include "engine/Fields.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

/// One grade of an upgrade line: its number, the settings it gives (Earning 0.25, Discount 0.1,
/// OfflineEarning 0.5...) and the price of reaching it.
/// Designer fields after the base's: "level", "settings", "description", "price".
/// JSON keys after the base's: "grade", "description", "price", "settings".
class ReferenceBonusGrade : public Reference {
public:
    /// The grade number (a line starts at grade 0).
    int64_t Level() const { return level; }
    void SetLevel(int64_t value) { level = value; }
    /// Never null.
    Qorv::Settings* Settings() const { return settings.get(); }
    /// Never null.
    ReferencePriceResource* Price() const { return price.get(); }
    /// The stored name translated, with the grade number as {0}.
    std::string Name() const override;
    /// The description key translated, with the first setting as a percentage as {0}.
    std::string Description() const;
    void SetDescription(std::string value) { description = std::move(value); }

    Engine::ValueDict Serialize() const override;
    /// The base keys, "grade" and "description"; "price" into the grade's price (an empty category
    /// becomes "shop_others") and "settings" into its settings; then the icon becomes
    /// "UI/Icons/PermanentBonuses/" + the id with "." as "_" + "_icon".
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    /// The text of a translation key. No localization service exists in the tree yet, and a key
    /// without a translation shows as written, so the key is its own text for now.
    static std::string Translate(const std::string& key) { return ExtensionMethods::Translate(key); }

    int64_t level = 0;
    std::shared_ptr<Qorv::Settings> settings = std::make_shared<Qorv::Settings>();
    std::string description = "description";
    std::shared_ptr<ReferencePriceResource> price = std::make_shared<ReferencePriceResource>();
};

} // namespace Qorv
