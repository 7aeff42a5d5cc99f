#pragma once

namespace Engine::UI {

/// Registers every canvas component under its type name, so scenes and templates describe whole
/// screens: RectTransform, Canvas, CanvasScaler, CanvasGroup, Image, Text, RectMask, LayoutElement,
/// HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter.
void RegisterCanvasComponents();

} // namespace Engine::UI
