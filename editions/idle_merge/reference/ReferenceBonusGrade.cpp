/*
 * Turns one grade into display text and JSON, and fills it from JSON or designer fields. Both
 * texts are stored as keys and are translated and formatted at each call, so a changed grade
 * number shows at once. Settings and price are used as non-null objects throughout, a rule that
 * DeclareFields restores after the visitor has run.
 */
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"

#include <algorithm>

namespace Qorv {

using ExtensionsBase::Extract;

std::string ReferenceBonusGrade::Name() const { return ExtensionMethods::Format(Translate(name), level); }

std::string ReferenceBonusGrade::Description() const {
    const std::string text = Translate(description);
    // A grade without settings has nothing to show: the placeholder stays as written.
    if (settings->List().empty() || !settings->List().front()) return ExtensionMethods::Format(text);
    // Only the first setting reaches the text, so the order of the settings list decides the
    // figure shown.
    return ExtensionMethods::Format(text, settings->List().front()->ToPercent());
}

Engine::ValueDict ReferenceBonusGrade::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("grade", Engine::Value(level));
    dictionary.Set("description", Engine::Value(description));
    dictionary.Set("price", Engine::Value(price->Serialize()));
    dictionary.Set("settings", Engine::Value(settings->Serialize()));
    return dictionary;
}

void ReferenceBonusGrade::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    level = Extract<int64_t>(dictionary, "grade");
    description = Extract<std::string>(dictionary, "description");
    price->Deserealize(Extract<const Engine::ValueDict*>(dictionary, "price"));
    // Tested after the price is read, so that a category given in the JSON is kept.
    if (price->Category().empty()) price->SetCategory("shop_others");
    settings->Deserealize(Extract<const Engine::ValueDict*>(dictionary, "settings"));
    // Works on a copy because the id must keep its dots: "line.a.2" gives the icon
    // "UI/Icons/PermanentBonuses/line_a_2_icon".
    std::string iconName = id;
    std::replace(iconName.begin(), iconName.end(), '.', '_');
    icon = "UI/Icons/PermanentBonuses/" + iconName + "_icon";
}

void ReferenceBonusGrade::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, level);
    DeclarePointerField(v, "settings", settings);
    QORV_FIELD(v, description);
    DeclarePointerField(v, "price", price);
    // The accessors promise an object.
    if (!settings) settings = std::make_shared<Qorv::Settings>();
    if (!price) price = std::make_shared<ReferencePriceResource>();
}

} // namespace Qorv
