/*
 * Keeps a chosen index within a list of options, shows that option in a caption, and builds or
 * removes the pop-up list. Choosing goes through Set, which refreshes the caption before raising
 * the event, while replacing or clearing the options adjusts the value silently. Show makes a
 * cover and a panel of item rows; a click on a row comes back through ChooseItem, one on the cover
 * through Hide. The list and blocker references carry the open state between these calls.
 */
#include "engine/ui/Dropdown.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownBlocker.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// The open list draws over everything else of its canvas; its blocker just below it.
constexpr int kListSortingOrder = 30000;

// A nested canvas that draws on its own at the given order.
void DrawOnTop(SceneObject* object, int sortingOrder) {
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
}

// Places a rectangle along the top edge of its parent: full width, height h, its top offset down.
void PlaceRow(RectTransform* rt, float top, float height) {
    // Both anchors lie on the parent's top edge and the pivot on the row's own top, so a row with
    // top 60 and height 30 covers 60 to 90 below that edge.
    rt->SetAnchorMin({0.0f, 1.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetPivot({0.5f, 1.0f});
    rt->SetAnchoredPosition({0.0f, -top});
    rt->SetSizeDelta({0.0f, height});
}

} // namespace

Text* Dropdown::CaptionText() const { return captionText.Get(); }
Image* Dropdown::CaptionImage() const { return captionImage.Get(); }
Text* Dropdown::ItemText() const { return itemText.Get(); }

void Dropdown::SetCaptionText(Text* text) {
    captionText.Reset(text);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage.Reset(image);
    RefreshShownValue();
}

void Dropdown::SetItemText(Text* text) { itemText.Reset(text); }

void Dropdown::SetOptions(std::vector<DropdownOption> replacement) {
    options = std::move(replacement);
    // With value 5 and three new options the value becomes 2.
    value = ClampIndex(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back(DropdownOption{text, Sprite()});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

int Dropdown::ClampIndex(int index) const {
    // No options need their own case, since clamp must not get an upper bound (-1) below its lower
    // one.
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Set(int index, bool notify) {
    const int next = ClampIndex(index);
    // Compared after clamping: asking for 9 while the last of three options is chosen changes
    // nothing and raises no event.
    if (next == value) return;
    value = next;
    RefreshShownValue();
    // Runs last, so listeners find the value and the caption already up to date.
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
    // Clamped here too, because the designer fields can write value without going through Set.
    const DropdownOption* option = options.empty() ? nullptr : &options[static_cast<size_t>(ClampIndex(value))];
    if (Text* text = captionText.Get()) text->SetText(option ? option->text : std::string());
    if (Image* image = captionImage.Get()) {
        image->SetSprite(option ? option->image : Sprite());
        image->SetEnabled(option && !option->image.Empty());
    }
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    // A designer file may hold a value beyond its options: it is brought in without an event.
    value = ClampIndex(value);
    RefreshShownValue();
}

void Dropdown::OnDisabled() {
    // Closes the list while the base class has not yet handled the disabling.
    Hide();
    Selectable::OnDisabled();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    World* world = GetWorld();
    RectTransform* own = RequireRectTransform(Owner());
    Canvas* canvas = own->GetCanvas();
    if (!world || !canvas) {
        Log::Warning("Dropdown: not on a canvas; the list is not shown", this);
        return;
    }
    // Placed under the root canvas, not the dropdown, so that stretching it covers the whole
    // canvas.
    SceneObject* cover = CreateUIObject(*world, "Blocker", canvas->RootCanvas()->Owner());
    if (!cover) return;
    RectTransform::Of(cover)->Stretch();
    DrawOnTop(cover, kListSortingOrder - 1);
    // Raycasts hit graphics, so the cover needs an image even though it is fully transparent.
    cover->AddComponent<Image>()->SetColor(Color(0.0f));
    cover->AddComponent<DropdownBlocker>(this);
    // Stored before the panel is made, so that Hide can remove the cover if making the panel
    // fails.
    blocker.Reset(cover);

    // Each row is as tall as the dropdown itself; a negative height counts as 0.
    const float height = std::max(0.0f, own->GetRect().height);
    SceneObject* panel = CreateUIObject(*world, "Dropdown List", Owner());
    if (!panel) {
        Hide();
        return;
    }
    RectTransform* rt = RectTransform::Of(panel);
    // Anchored to the dropdown's bottom edge with the pivot at the panel's top, the list hangs
    // downwards; four options at height 30 make it 120 high.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 0.0f});
    rt->SetPivot({0.5f, 1.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    rt->SetSizeDelta({0.0f, height * static_cast<float>(options.size())});
    DrawOnTop(panel, kListSortingOrder);
    panel->AddComponent<Image>();
    // IsExpanded is true from here on.
    list.Reset(panel);
    for (size_t i = 0; i < options.size(); ++i) BuildItem(panel, static_cast<int>(i), height);
}

void Dropdown::BuildItem(SceneObject* parent, int index, float height) {
    World& world = *GetWorld();
    const DropdownOption& option = options[static_cast<size_t>(index)];
    SceneObject* item = CreateUIObject(world, "Item " + std::to_string(index) + ": " + option.text, parent);
    if (!item) return;
    PlaceRow(RectTransform::Of(item), height * static_cast<float>(index), height);
    Image* background = item->AddComponent<Image>();
    item->AddComponent<DropdownItem>(this, index)->SetTargetGraphic(background);

    float labelLeft = 0.0f;
    // A picture takes a square as wide as the row is high, and the label starts after it. Without
    // a picture the label starts at the left edge.
    if (!option.image.Empty()) {
        if (SceneObject* picture = CreateUIObject(world, "Item Image", item)) {
            RectTransform* prt = RectTransform::Of(picture);
            prt->SetAnchorMin({0.0f, 0.0f});
            prt->SetAnchorMax({0.0f, 1.0f});
            prt->SetPivot({0.0f, 0.5f});
            prt->SetSizeDelta({height, 0.0f});
            picture->AddComponent<Image>()->SetSprite(option.image);
            labelLeft = height;
        }
    }
    SceneObject* label = CreateUIObject(world, "Item Label", item);
    if (!label) return;
    RectTransform* lrt = RectTransform::Of(label);
    lrt->Stretch();
    lrt->SetOffsetMin({labelLeft, 0.0f});
    Text* text = label->AddComponent<Text>();
    // The item text's style wins over the caption's; with neither, the new label keeps its
    // defaults.
    if (const Text* style = itemText ? itemText.Get() : captionText.Get()) {
        text->SetFont(style->Font());
        text->SetFontSize(style->FontSize());
        text->SetFontStyle(style->GetFontStyle());
        text->SetColor(style->GetColor());
        text->SetAlignment(style->Alignment());
        text->SetRichText(style->RichText());
    }
    text->SetText(option.text);
}

void Dropdown::Hide() {
    World* world = GetWorld();
    for (Ref<SceneObject>* ref : {&list, &blocker}) {
        if (SceneObject* o = ref->Get()) {
            // Without a world the object cannot be destroyed here, but it is still deactivated.
            o->SetActive(false);
            if (world) world->Destroy(o);
        }
        // Cleared at once, so the list counts as closed and a second Hide finds nothing to do.
        ref->Reset();
    }
}

void Dropdown::ChooseItem(int index) {
    // A change listener may destroy this dropdown, so the reference is checked before Hide touches
    // any member. Choosing the current option raises no event but still closes the list.
    Ref<Dropdown> self(this);
    SetValue(index);
    if (self) Hide();
}

} // namespace Engine::UI
