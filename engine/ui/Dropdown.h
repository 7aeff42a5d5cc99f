#pragma once

#include "engine/ui/DropdownOption.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <vector>

namespace Engine::UI {

/// A choice among options; the caption shows the chosen one. The value is the index of the chosen
/// option, always within the options (0 when there are none). A click while interactable opens the
/// list: a child object "Dropdown List" below the dropdown, drawn over the rest of the canvas, with
/// one item per option ("Item 2: text", an image and a label styled like the item text or, without
/// one, the caption), and behind it a transparent "Blocker" over the whole canvas. Clicking an
/// item chooses it and closes the list; clicking the blocker closes it. The list also closes when
/// the dropdown is disabled.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Dropdown() { onValueChanged.SetOwner(this); }

    /// The options.
    const std::vector<DropdownOption>& Options() const { return options; }
    /// Replaces the options; the value is kept within them (without the change event) and the
    /// caption shows it.
    void SetOptions(std::vector<DropdownOption> value);
    /// Adds options with these texts (or these options), then refreshes the caption.
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& more);
    /// Removes every option; the value becomes 0 (without the change event).
    void ClearOptions();

    /// Index of the chosen option.
    int Value() const { return value; }
    /// Chooses an option (clamped into the options); the caption shows it and the change event runs
    /// when the value changed.
    void SetValue(int index) { Set(index, true); }
    /// The same without the change event.
    void SetValueWithoutNotify(int index) { Set(index, false); }
    /// Shows the chosen option's text in the caption and its picture in the caption image (which
    /// is enabled only when the option has a picture); empty without options.
    void RefreshShownValue();

    /// The label of the chosen option, or nullptr.
    Text* CaptionText() const;
    void SetCaptionText(Text* text);
    /// The picture of the chosen option, or nullptr.
    Image* CaptionImage() const;
    void SetCaptionImage(Image* image);
    /// The label whose style the list's items take, or nullptr.
    Text* ItemText() const;
    void SetItemText(Text* text);

    /// The change event, with the new index.
    UIEvent<int>& OnValueChanged() { return onValueChanged; }

    /// Opens the list (nothing when it is open, or the dropdown is not active and interactable).
    void Show();
    /// Closes the list.
    void Hide();
    /// True while the list is open.
    bool IsExpanded() const { return static_cast<bool>(list); }
    /// The open list's object, or nullptr.
    SceneObject* List() const { return list.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;

    /// Designer fields: those of a selectable, captionText, captionImage, itemText, options, value,
    /// onValueChanged.
    void DeclareFields(FieldVisitor& v) {
        DeclareSelectableFields(v);
        QORV_FIELD(v, captionText);
        QORV_FIELD(v, captionImage);
        QORV_FIELD(v, itemText);
        QORV_FIELD(v, options);
        QORV_FIELD(v, value);
        v.Field("onValueChanged", onValueChanged.PersistentCalls());
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class DropdownItem;
    friend class DropdownBlocker;
    int ClampIndex(int index) const;
    void Set(int index, bool notify);
    // An item of the open list was clicked.
    void ChooseItem(int index);
    // Builds one item of the list.
    void BuildItem(SceneObject* parent, int index, float height);

    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<Text> itemText;
    std::vector<DropdownOption> options;
    int value = 0;
    UIEvent<int> onValueChanged;
    Ref<SceneObject> list;
    Ref<SceneObject> blocker;
};

} // namespace Engine::UI
