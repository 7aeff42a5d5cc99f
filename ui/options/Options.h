#pragma once

#include "core/contracts/IOptions.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/OptionType.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "ui/options/IOptionEntity.h"
#include "ui/options/OptionEntity.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qorv::UI {

/// The options service (StaticType::Options): the player's settings. When it starts it loads
/// every option asset of optionEntitiesPath (in the order of their file names), sets each one's
/// range and reads its stored value, stores the number of options under "_IsFirstLoading" (0 or
/// absent: the next start is a first start, which takes the designer defaults), then joins the
/// UI service both ways and announces the values (OptionSet [Empty, all options]).
///
/// Everything goes through the UI service, which hands the service's own messages back to it:
/// the OptionApply of the video options applies them to the display (DisplayModes) and
/// SettingsSave stores every option. Edits arrive as OptionChanged [OptionType, float] and change
/// the live value at once; nothing is stored until SettingsSave. ToSettings keeps the values for
/// OptionCancel (and CancelPage [Settings]), which puts them back; OptionOk, OptionCancel and
/// StartLogIn then apply and save all.
///
/// Sound options hold mixer volumes from 0 to 1. The sound service sets its mixer from
/// OptionChanged [OptionType, float]; besides the controls, this service sends it for each sound
/// option when it has loaded them (to the subscribers that joined before it started) and for each
/// one a cancel changes back.
///
/// Designer field: "optionEntitiesPath" ("Entities/Options").
class Options : public StaticBehaviour, public IOptions {
public:
    std::string optionEntitiesPath = "Entities/Options";

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, optionEntitiesPath);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Options; }
    bool IsEmpty() const override { return false; }
    /// "[Options] " + the object's name.
    std::string Description() const override;
    /// Handles the messages of the settings (see the class).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    // IOptions
    void RequestOptions(OptionsGroupType group) override;
    float GetValue(OptionType type) const override;

    /// Sends OptionApply [group, map] for About, Game, Sound and Video in this order, with every
    /// option (or only the changed ones), then SettingsSave.
    void Apply(bool onlyChanged = false);
    /// Sends OptionApply [group, the options of that group].
    void Apply(OptionsGroupType group);
    /// Sends OptionSet [group, the options of that group].
    void Refresh(OptionsGroupType group);
    /// Keeps every option's value for a later Revert.
    void Reserve();
    /// Puts back the values kept by Reserve (nothing before the first Reserve). Sends OptionChanged
    /// [type, value] for each sound option it changes, so the mixer follows.
    void Revert();
    /// Stores every option's value.
    void SaveAll();

    /// The option of a type, or nullptr.
    IOptionEntity* Find(OptionType type) const;
    /// The options in load order.
    const OptionList& ListOptions() const { return listOptions; }
    /// The options by type (options of type None are left out).
    const OptionMap& OptionDictionary() const { return optionDictionary; }
    /// The values kept by the last Reserve.
    const std::optional<std::map<OptionType, float>>& ReserveOptions() const { return reserveOptions; }

protected:
    /// Loads, announces and joins the UI service (see the class). The StaticBehaviour base leaves
    /// the UI service when the service is destroyed.
    void OnStarted() override;

private:
    // Sets one option's value (OptionChanged, OptionSave) and announces it.
    void SetOptionValue(OptionType type, float newValue);
    // OptionApply after one value was set: [Sound, map, type, value] or [Video, map].
    void ApplySingle(IOptionEntity& option);
    // The options of a group (only the changed ones).
    OptionMap GroupMap(OptionsGroupType group, bool onlyChanged) const;
    // The map of one option.
    static OptionMap MapOf(IOptionEntity& option);
    // Applies the video options of a map to the display.
    void ApplyVideo(const OptionMap& map);

    // The option assets, owned here.
    std::vector<std::unique_ptr<OptionEntity>> options;
    OptionMap optionDictionary;
    OptionList listOptions;
    std::optional<std::map<OptionType, float>> reserveOptions;
};

} // namespace Qorv::UI
