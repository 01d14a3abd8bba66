#pragma once

namespace eng {

/// Registers the UI component types (RectTransform, Canvas, SafeArea, Graphic, Image, Text, Shadow,
/// Selectable, Button, Toggle, Slider, Dropdown, InputField) and their enums. Needs RegisterCoreTypes().
void RegisterUiTypes();

}  // namespace eng
