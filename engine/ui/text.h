// A label: UTF-8 text laid out in its object's rectangle. It knows the tags <color=#RRGGBB> and <link=id>.
#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace brightmere {

class Text final : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    /// The text as it reads on screen, without its tags.
    std::string PlainText() const;

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    /// With auto-size, the largest size in its range at which the text fits is used, not the font size.
    float FontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(float size);

    /// Whether some of the text lies outside the rectangle.
    bool Overflows() const;
    /// The id of the link under that screen position.
    std::optional<std::string> LinkAt(Vec2 screen) const;

    void Paint(Painter& painter) const override;
    void BindFields(Fields& fields) override;
    void OnCreate() override;

private:
    const TextLayout& CurrentLayout() const;

    std::string text_;
    /// When a layout sets it, the text starts as this term's translation.
    std::string term_;
    float fontSize_ = 48;
    bool autoSize_ = false;
    float fontSizeMin_ = 18;
    float fontSizeMax_ = 72;
    bool wrap_ = false;
    bool richText_ = true;
    TextAlign align_ = TextAlign::Center;
    TextVerticalAlign verticalAlign_ = TextVerticalAlign::Middle;
    /// A fraction of the font size.
    float outlineWidth_ = 0;
    Color outlineColor_{0, 0, 0, 1};
    /// A copy in the outline's colour, this fraction of the font size lower.
    float shadowDrop_ = 0;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace brightmere
