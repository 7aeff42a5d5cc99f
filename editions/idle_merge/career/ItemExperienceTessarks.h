#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {

class DataString;
class IRank;

/// The experience bar of the main screen (item kind ItemExperience): the player's rank (its icon
/// and level, or the experience "current / max" when expText is set), the experience within the
/// rank as a bar and the user name (escaped for rich text). It follows the rank system's rank
/// (Message::RankUp), the rank's own updates and the user-name record.
///
/// Initialize [name text, sibling index]: the object's name ("ItemExperience" without one) and
/// place among its siblings.
///
/// Designer fields after UIBase's: "icon", "userLevelText", "slider", "userName", "expText",
/// "fillExpImage", "dataUserNameStringId" ("strings.login"), "expEffectId" (10), "iconPath"
/// ("UI/Textures/Units/ship001.png"), "id" (-1).
class ItemExperienceTessarks : public UI::UIBase, public UI::IUIItem, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> userLevelText;
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::Text> userName;
    Engine::Ref<Engine::UI::Text> expText;
    Engine::Ref<Engine::UI::Image> fillExpImage;
    std::string dataUserNameStringId = "strings.login";
    int expEffectId = 10;
    std::string iconPath = "UI/Textures/Units/ship001.png";
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, userLevelText);
        QORV_FIELD(v, slider);
        QORV_FIELD(v, userName);
        QORV_FIELD(v, expText);
        QORV_FIELD(v, fillExpImage);
        QORV_FIELD(v, dataUserNameStringId);
        QORV_FIELD(v, expEffectId);
        QORV_FIELD(v, iconPath);
        QORV_FIELD(v, id);
    }

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    /// Nothing.
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemExperience; }

    // ISubscriber
    /// "[ItemExpierence]"; writing it does nothing.
    std::string Description() const override { return "[ItemExpierence]"; }
    void SetDescription(const std::string&) override {}
    /// Message::RankUp (layout: core/bus/Message.h): the rank of the message (when it has one), then UpdateInfo.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Draws the rank (nothing without one; the rank system's current rank is taken while none is
    /// held), follows the rank's updates, redraws the bar and shows the user name.
    void UpdateInfo();
    /// The bar and its fill at the rank's experience Percent.
    void UpdateBar();
    /// The user name (escaped for rich text).
    void UpdateUserName();
    /// Plays the experience effect at target's position and moves it to the bar in 1 s; at the end
    /// the effect goes back to its pool. Nothing without a target or an effect.
    void PlayEffect(Engine::SceneObject* target);

    /// The rank shown, or nullptr.
    IRank* Rank() const { return rank.Get(); }
    /// The text of the experience "current / max" of a rank's bar, numbers in their plain form.
    static std::string ExperienceText(double current, double max);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    DataString* UserNameRecord();

    Engine::Ref<IRank> rank;
    Engine::Ref<DataString> userNameRecord;
    // Follow the shown rank and the user name; replaced when the rank changes, left with the bar.
    Engine::Connection rankUpdates;
    Engine::Connection userNameChanges;
};

} // namespace Qorv
