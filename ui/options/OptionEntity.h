#pragma once

#include "core/contracts/IOptions.h"
#include "core/types/OptionType.h"
#include "core/types/UIItemType.h"
#include "data/settings/Clamper.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "ui/options/IOptionEntity.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qorv {
class SaveParameter;
}

namespace Qorv::UI {

/// A player option: a designer asset, a JSON file of its fields in the option folder of the
/// options service ("Entities/Options/Music.json"); its name is the file's name.
///
/// Its value is stored as a float under "_ItemOption_<id>_OptionValue" (the save parameter
/// ItemOption with the id, nesting OptionValue). The range of the value comes from its type
/// (FillValues): an option with named choices (languages, resolutions, quality levels) holds an
/// index from 0 to the last choice; sound volumes go from 0 to 1, picture values from 0 to 100,
/// on/off options from 0 to 1; the other types keep the range of their designer value (or of
/// their default when that range is empty).
///
/// Designer fields: "id" (-1), "title", "icon", "description", "type" (None), "itemType"
/// (ItemOption), "defaultValue" (0, 1, 1), "groupType" (Empty), "value" (0, 0, 0).
class OptionEntity : public Engine::Object, public IOptionEntity {
public:
    /// The text the single choice of the About option shows.
    static constexpr const char* AboutText = "About Text";

    int32_t id = -1;
    std::string title;
    std::string icon;
    std::string description;
    OptionType type = OptionType::None;
    UIItemType itemType = UIItemType::ItemOption;
    Clamper defaultValue;
    OptionsGroupType groupType = OptionsGroupType::Empty;
    Clamper value = Clamper::Zero();

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, id);
        QORV_FIELD(v, title);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, description);
        QORV_FIELD(v, type);
        QORV_FIELD(v, itemType);
        QORV_FIELD(v, defaultValue);
        QORV_FIELD(v, groupType);
        QORV_FIELD(v, value);
    }

    OptionEntity();
    ~OptionEntity() override;

    /// The option assets directly in an asset folder ("<folder>/<name>.json"), in the order of
    /// their names. A missing folder gives none, with a warning; a file that cannot be read is
    /// reported and left out; bad fields are reported and keep their defaults.
    static std::vector<std::unique_ptr<OptionEntity>> LoadAll(std::string_view folder, const Engine::Object* context);

    /// The asset's name; SetName renames it.
    std::string Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // IEntity
    int32_t ID() const override { return id; }
    std::string Description() const override { return description; }
    std::string Icon() const override { return icon; }
    UIItemType ItemType() const override { return itemType; }

    // IOptionEntity
    void NewOption(int32_t newId, OptionType newType, OptionsGroupType group, std::vector<OptionChoice> choices,
                   std::optional<Clamper> newValue) override;
    void FillValues() override;
    void Load() override;
    void Save() override;
    bool IsChanged() const override { return isChanged; }
    void SetIsChanged(bool changed) override { isChanged = changed; }
    OptionsGroupType GroupType() const override { return groupType; }
    std::string Title() const override { return title; }
    void SetTitle(const std::string& text) override { title = text; }
    OptionValue GetValue() override;
    OptionType Type() const override { return type; }
    void SetType(OptionType newType) override { type = newType; }
    const std::vector<OptionChoice>& Values() const override { return values; }
    void SetValues(std::vector<OptionChoice> choices) override { values = std::move(choices); }
    const Clamper& Value() const override { return value; }
    void SetValue(const Clamper& newValue) override;

    /// True when the last Load took a stored value (not the designer default).
    bool LoadedFromStore() const { return loadedFromStore; }
    /// The save parameter last built for the option (by Load or Save), or nullptr.
    const std::shared_ptr<SaveParameter>& GetSaveParameter() const { return saveParameter; }
    /// "[OptionEntity] " + the asset's name, for log lines.
    std::string LogName() const;

private:
    // The save parameter chain of the option: ItemOption with the id, nesting OptionValue.
    std::shared_ptr<SaveParameter> BuildSaveParameter() const;
    // Sets the range; the current number stays as it is.
    void SetRange(float min, float max);

    std::string name;
    // Choices of an option with named choices; value.current is an index into them.
    std::vector<OptionChoice> values;
    std::shared_ptr<SaveParameter> saveParameter;
    bool isChanged = true;
    bool loadedFromStore = false;
};

} // namespace Qorv::UI
