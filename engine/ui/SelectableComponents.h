#pragma once

namespace Engine::UI {

/// Registers the controls of the canvas by type name, for scenes and templates: "Selectable",
/// "Button", "Toggle", "ToggleGroup", "Slider", "Dropdown", "InputField", "ScrollRect". Call it at
/// start-up beside RegisterCanvasComponents; calling it again does nothing.
void RegisterSelectableComponents();

} // namespace Engine::UI
