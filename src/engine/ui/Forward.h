#pragma once

/// For headers that only hold Refs to widgets.
namespace engine::ui {

class Burst;
class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class Graphic;
class Icon;
class Image;
class InputField;
class Polyline;
class RawImage;
class RectTransform;
class ScrollView;
class Slider;
class Text;
class Toggle;

}  // namespace engine::ui
