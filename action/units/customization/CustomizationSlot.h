#pragma once

#include "action/units/contracts/ICustomizationItem.h"
#include "action/units/contracts/ICustomizationSlot.h"
#include "engine/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// A customization slot of a toon model: its alternatives, one of them shown. Indices wrap at both
/// ends. The choice of the player's own unit is stored in the profile's item slot of its kind
/// (Head shares the Helmet slot, Body the Jacket, Extra the Bags, Legs the Pants); a bot's never.
/// An engine object, so that the equipment screen's rows hold it weakly and a slot gone with its
/// unit reads as absent.
class CustomizationSlot : public Engine::Object, public ICustomizationSlot {
public:
    CustomizationSlot(CustomizeType parameter, bool isMine);

    ICustomizationItem* CurrentItem() const override;
    CustomizeType Parameter() const override { return parameter; }
    std::vector<ICustomizationItem*> Items() const override;
    /// Set(current index + direction).
    void Next(int direction) override;
    /// Set of a uniformly random index.
    void Randomize() override;
    /// Set of the profile's stored choice (nothing without a profile service).
    void Load() override;

    /// Appends an item; with current, it becomes the current one (without showing or hiding).
    void Add(std::unique_ptr<ICustomizationItem> item, bool current);
    /// Hides the current item and shows the one at index (wrapped), logs it and stores it for the
    /// own unit. The current index again changes nothing; no items is an error line.
    void Set(int index);

    std::string Name() const override { return name; }
    int CurrentIndex() const { return currentIndex; }
    bool IsMine() const { return isMine; }

private:
    std::string name;
    CustomizeType parameter;
    std::vector<std::unique_ptr<ICustomizationItem>> items;
    int currentIndex = -1;
    bool isMine;
};

} // namespace Qorv
