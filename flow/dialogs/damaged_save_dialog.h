// Tells the player, before play, of a saved file that this game could not go on with: one found damaged and
// set aside, with their progress kept in a new file or the game started afresh, or one that could not be
// read, and of which nothing is saved. It comes at the end of the loading, before the welcome, and its
// button is the only way on. A file found damaged later in the run is told of as soon as the loading is over.
#pragma once

#include <functional>
#include <optional>

#include "engine/platform/preference_store.h"
#include "framework/ui/ui_base.h"

namespace brightmere {

class ButtonTouchEffect;
class Text;

/// Its arguments are a `std::function<void()>`, run once the player has read it, and the `Notice`.
class DamagedSaveDialog final : public UIBase {
public:
    enum class Notice { Afresh, ProgressKept, Refused, NotAFile, Unopened };

    /// Runs `next` at once when the player is owed no notice, or the dialog cannot be shown.
    static void ShowThen(std::function<void()> next);
    /// Unless it is open already.
    static void ShowIfOwed();

    void BindFields(Fields& fields) override;
    void OnStart() override;

private:
    void OnShow(const UIArgs& args) override;
    void Tell(Notice notice);
    void OnMainButtonClicked();

    Handle<ButtonTouchEffect> MainButton;
    Handle<Text> Title;
    Handle<Text> NoticeText;
    std::function<void()> next_;
    /// The damaged save that the notice tells of, forgotten once the player has read it.
    std::optional<KeptDamagedSave> shown_;
};

}  // namespace brightmere
