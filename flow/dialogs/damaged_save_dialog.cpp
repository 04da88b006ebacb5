/*
 * Tells the player when the save file could not be read or was found damaged, and holds back the
 * next step until the notice is confirmed. Both ways of opening it ask the preferences what is
 * owed and pass the follow-up and the notice as arguments. Confirming a damaged save forgets that
 * record and may bring up another notice before the dialog closes.
 */
#include "flow/dialogs/damaged_save_dialog.h"

#include <optional>
#include <utility>

#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "framework/text/l10n.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_manager.h"

namespace brightmere {
namespace {

using Notice = DamagedSaveDialog::Notice;

/// The store has logged the file and the reason already.
std::optional<Notice> OwedNotice() {
    // A save that could not be read goes before a damaged one, so when both are recorded the
    // unreadable one is told.
    if (const auto& unread = Preferences::UnreadableSave()) {
        switch (unread->cause) {
            case SaveOutOfReach::Cause::Refused: return Notice::Refused;
            case SaveOutOfReach::Cause::NotAFile: return Notice::NotAFile;
            case SaveOutOfReach::Cause::Other: return Notice::Unopened;
        }
    }
    if (const auto damaged = Preferences::DamagedSave())
        return damaged->progressKept ? Notice::ProgressKept : Notice::Afresh;
    return std::nullopt;
}

struct Terms {
    std::string_view title;
    std::string notice;
};

Terms TermsOf(Notice notice) {
    // The three unreadable cases share a title and a frame text; only the reason set into the
    // frame differs.
    const auto unread = [](std::string_view why) {
        return Terms{"k_unreadable_save_title", L10n::Format("k_unreadable_save_notice", L10n::Get(why))};
    };
    switch (notice) {
        case Notice::Afresh: return {"k_damaged_save_title", L10n::Get("k_damaged_save_notice")};
        case Notice::ProgressKept:
            return {"k_damaged_save_kept_title", L10n::Get("k_damaged_save_kept_notice")};
        case Notice::Refused: return unread("k_unreadable_save_refused");
        case Notice::NotAFile: return unread("k_unreadable_save_not_a_file");
        case Notice::Unopened: return unread("k_unreadable_save_unopened");
    }
    // Reached only by a value outside the enumeration, since each named notice returns above.
    return {};
}

}  // namespace

void DamagedSaveDialog::ShowThen(std::function<void()> next) {
    const std::optional<Notice> notice = OwedNotice();
    // If nothing is owed or the dialog does not open, the next step runs at once, so the caller is
    // not left waiting. Otherwise the dialog's button runs it.
    if (!notice || !UIManager::Instance().ShowUI(UIData::DamagedSaveDialog, {next, *notice})) next();
}

void DamagedSaveDialog::ShowIfOwed() {
    const std::optional<Notice> notice = OwedNotice();
    if (notice && !UIManager::Instance().HasUIShow(UIData::DamagedSaveDialog))
        UIManager::Instance().ShowUI(UIData::DamagedSaveDialog, {std::function<void()>(), *notice});
}

void DamagedSaveDialog::BindFields(Fields& fields) {
    UIBase::BindFields(fields);
    fields.Required("MainButton", MainButton);
    fields.Required("Title", Title);
    fields.Required("NoticeText", NoticeText);
}

void DamagedSaveDialog::OnStart() {
    MainButton->AddListener([this] { OnMainButtonClicked(); });
}

void DamagedSaveDialog::OnShow(const UIArgs& args) {
    // The positions match the two calls that open the dialog: follow-up first, notice second. A
    // missing follow-up becomes an empty function.
    next_ = ArgAt<std::function<void()>>(args, 0).value_or(nullptr);
    Tell(ArgAt<Notice>(args, 1).value_or(Notice::Afresh));
}

void DamagedSaveDialog::Tell(Notice notice) {
    // Remembers which damage record is on display, so that confirming forgets that one. An
    // unreadable save leaves this empty, and the button then goes straight to closing.
    shown_ = notice == Notice::Afresh || notice == Notice::ProgressKept ? Preferences::DamagedSave()
                                                                        : std::nullopt;
    const Terms terms = TermsOf(notice);
    Title->SetText(L10n::Get(terms.title));
    NoticeText->SetText(terms.notice);
}

void DamagedSaveDialog::OnMainButtonClicked() {
    // Only now: a run that ends before this tells it at the next start.
    if (const auto shown = std::exchange(shown_, std::nullopt)) {
        Preferences::ForgetDamagedSave(*shown);
        // A file set aside while this was up is told of in turn, before the way on.
        if (const std::optional<Notice> newer = OwedNotice()) return Tell(*newer);
    }
    CloseSelf();
    // The follow-up is moved out before it runs, so a second click cannot run it again and the
    // call does not depend on the dialog's own member.
    if (const auto next = std::exchange(next_, nullptr)) next();
}

}  // namespace brightmere
