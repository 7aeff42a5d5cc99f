#pragma once

#include "core/types/Page.h"
#include "core/types/UIItemType.h"
#include "data/reference/Reference.h"

#include <cstdint>

namespace Qorv {

/// A currency or counter with fractions: the start value of the player's resource and how its UI
/// item shows. Designer fields and JSON keys after the base's: "defaultValue", "isVisible",
/// "pageOnClick", "itemType".
class ReferenceResource : public Reference {
public:
    int64_t DefaultValue() const { return defaultValue; }
    virtual bool IsVisible() const { return isVisible; }
    /// The page opened when the resource's UI item is pressed.
    Page PageOnClick() const { return pageOnClick; }
    UIItemType ItemType() const { return itemType; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    int64_t defaultValue = 0;
    bool isVisible = true;
    Page pageOnClick = Page::None;
    UIItemType itemType = UIItemType::ItemResource;
};

} // namespace Qorv
