/*
 * Lays text out when it is first needed and keeps the result in layout_, which painting, link
 * lookup and the overflow test share. The layout is made again when the rectangle differs or a
 * setter has dropped it, so a setter for anything that CurrentLayout reads must reset it. Colours
 * are looked up while painting and need no new layout.
 */
#include "engine/ui/text.h"

#include "engine/draw/painter.h"
#include "engine/platform/localization.h"
#include "engine/scene/fields.h"
#include "engine/text/font_set.h"

namespace brightmere {

void Text::SetText(std::string text) {
    if (ChangeLook(text_, std::move(text))) layout_.reset();
    // A label that is written to before it first wakes keeps what it was given.
    term_.clear();
}

std::string Text::PlainText() const {
    return richText_ ? StripMarkup(text_) : text_;
}

void Text::SetFontSize(float size) {
    if (ChangeLook(fontSize_, size)) layout_.reset();
}

void Text::SetFontSizeMax(float size) {
    if (ChangeLook(fontSizeMax_, size)) layout_.reset();
}

bool Text::Overflows() const {
    return CurrentLayout().overflows;
}

std::optional<std::string> Text::LinkAt(Vec2 screen) const {
    const auto local = GetObject().ScreenToLocal(screen);
    // A position that has no local counterpart hits no link.
    return local ? CurrentLayout().LinkAt(*local) : std::nullopt;
}

void Text::Paint(Painter& painter) const {
    const TextLayout& layout = CurrentLayout();
    const Color color = GetColor();
    // The drop is scaled by the size in use: 0.05 at size 40 lowers the copy by 2 units. The
    // outline's alpha is multiplied by the text's, so that both fade together.
    const auto paintOutline = [&](float drop) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            painter.DrawGlyph(placed.glyph, placed.pen - Vec2{0, drop * layout.fontSize}, layout.fontSize,
                              outlineWidth_, outlineColor_.WithAlpha(outlineColor_.a * color.a));
        }
    };
    // Painted from back to front: shadow, outline, then the letters over both.
    if (shadowDrop_ != 0) paintOutline(shadowDrop_);
    if (outlineWidth_ > 0) paintOutline(0);
    for (const PlacedGlyph& placed : layout.glyphs) {
        // A colour from a tag replaces the label's, but still fades with its alpha.
        const Color fill = placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        painter.DrawGlyph(placed.glyph, placed.pen, layout.fontSize, 0, fill);
    }
}

void Text::BindFields(Fields& fields) {
    Graphic::BindFields(fields);
    fields("text", text_);
    fields("term", term_);
    fields("fontSize", fontSize_);
    fields("autoSize", autoSize_);
    fields("fontSizeMin", fontSizeMin_);
    fields("fontSizeMax", fontSizeMax_);
    fields("wrap", wrap_);
    fields("richText", richText_);
    fields("align", align_);
    fields("verticalAlign", verticalAlign_);
    fields("outlineWidth", outlineWidth_);
    fields("outlineColor", outlineColor_);
    fields("shadowDrop", shadowDrop_);
}

void Text::OnCreate() {
    // A term without a translation is shown as it is. SetText then clears the term.
    if (!term_.empty()) SetText(Localization::Translate(term_).value_or(term_));
}

const TextLayout& Text::CurrentLayout() const {
    const Rect rect = GetObject().LocalRect();
    if (layout_ && layout_->rect == rect) return *layout_;

    // Without auto-size both ends are the font size, which leaves no range. With it, a minimum
    // above the maximum is lowered to it.
    const TextStyle style{.minSize = autoSize_ ? std::min(fontSizeMin_, fontSizeMax_) : fontSize_,
                          .maxSize = autoSize_ ? fontSizeMax_ : fontSize_,
                          .wrap = wrap_,
                          .align = align_,
                          .verticalAlign = verticalAlign_};
    return layout_.emplace(LayOutText(ReadMarkup(text_, richText_), style, rect, FontSet::Current()));
}

}  // namespace brightmere
