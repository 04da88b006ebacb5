/*
 * Edits UTF-8 text that is kept apart from what the label shows. Typed keys go through Type to
 * SetText, which raises onValueChanged if the text differs, while Show refreshes the label and
 * placeholder. The focus is asked for and given up through the event system.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/runtime/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace brightmere {
namespace {

constexpr std::string_view Caret = "|";

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character; any other starts one.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    // The loop stops at the starting byte, which goes here. An empty text stays empty.
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text == text_) return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::Type(std::string_view keys) {
    const size_t end = keys.find('\n');
    // Edits a copy, so that a batch of keys raises onValueChanged at most once.
    std::string text = text_;
    for (const char key : keys.substr(0, end)) {
        if (key == '\b') {
            EraseLastCharacter(text);
        } else {
            text += key;
        }
    }
    // Counts characters, not bytes, and trims from the end: with a limit of 5, "abcd" and "xyz"
    // give "abcdx".
    while (characterLimit_ > 0 && std::ranges::count_if(text, StartsCharacter) > characterLimit_)
        EraseLastCharacter(text);
    SetText(std::move(text));
    // A line break ends the editing, and keys after it are dropped. The text is set first, so that
    // listeners to onEndEdit get the final one.
    if (end != std::string_view::npos) Engine::Current().Events().SetFocus(nullptr);
}

void InputField::SetFocused(bool focused) {
    focused_ = focused;
    Show();
    if (!focused) onEndEdit.Raise(text_);
}

void InputField::OnPointerDown(const PointerEvent& /*event*/) {
    if (CanvasGroup::AllowsInteraction(GetObject())) Engine::Current().Events().SetFocus(this);
}

void InputField::BindFields(Fields& fields) {
    fields("label", label_);
    fields("placeholder", placeholder_);
    fields("text", text_);
    fields("characterLimit", characterLimit_);
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    // Without the check, this would take the focus from another field.
    if (focused_) Engine::Current().Events().SetFocus(nullptr);
}

void InputField::Show() const {
    // The caret is added for the label alone and never enters text_.
    if (label_) label_->SetText(focused_ ? text_ + std::string(Caret) : text_);
    if (placeholder_) placeholder_->SetActive(text_.empty() && !focused_);
}

}  // namespace brightmere
