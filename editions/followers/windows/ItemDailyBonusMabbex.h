#pragma once

#include "editions/followers/shop/ColorSet.h"
#include "editions/followers/shop/ColorSets.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

#include <vector>

namespace Qorv {
class ReferenceRewardUniversal;
}
namespace Qorv::UI {
class ItemPriceView;
}

namespace Qorv::MABBEX {

/// One day of the daily bonus: the reward (a skin's icon, or the price widget of any other
/// reward), the caption "label_day" with the day's number, the taken mark on the days before the
/// current position, the lock and the shade on the days after it, and the colours of the set of
/// the skin's kind (the first set for any other reward). Initialize [position as int, reward];
/// initialised again it refreshes, keeping its one price widget.
///
/// Designer fields after UIBase's: "image", "day", "rewardPlace", "back", "gradient", "colors",
/// "imageLock", "imageApply", "imageDark", "effect" (may be absent), "id".
class ItemDailyBonusMabbex : public UI::UIItem {
public:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Text> day;
    Engine::Ref<Engine::SceneObject> rewardPlace;
    Engine::Ref<Engine::UI::Image> back;
    Engine::Ref<Engine::UI::Image> gradient;
    std::vector<ColorSet> colors;
    Engine::Ref<Engine::UI::Image> imageLock;
    Engine::Ref<Engine::UI::Image> imageApply;
    Engine::Ref<Engine::UI::Image> imageDark;
    Engine::Ref<Engine::SceneObject> effect;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, image);
        QORV_FIELD(v, day);
        QORV_FIELD(v, rewardPlace);
        QORV_FIELD(v, back);
        QORV_FIELD(v, gradient);
        QORV_FIELD(v, colors);
        QORV_FIELD(v, imageLock);
        QORV_FIELD(v, imageApply);
        QORV_FIELD(v, imageDark);
        QORV_FIELD(v, effect);
        QORV_FIELD(v, id);
    }

    UIItemType ItemType() const override { return UIItemType::ItemDailyBonus; }
    void Move(int) override {}
    void Initialize(const MessageParameters& parameters) override;
    /// The day is taken: the effect and the taken mark show.
    void Get();

    ReferenceRewardUniversal* Reward() const { return reward.Get(); }
    UI::ItemPriceView* Price() const;

private:
    Engine::Ref<ReferenceRewardUniversal> reward;
    Engine::Ref<UI::ItemPriceView> price;
    ColorSets colorSets;
};

} // namespace Qorv::MABBEX
