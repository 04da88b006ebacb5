#include "flow/screens/save_failure_notice.h"

#include "engine/platform/preferences.h"
#include "engine/tasks/waits.h"
#include "flow/dialogs/damaged_save_dialog.h"
#include "flow/screens/splash_panel.h"
#include "framework/text/l10n.h"
#include "framework/ui/ui_manager.h"

namespace brightmere {
namespace {

constexpr float ToastSeconds = 3;
constexpr float QuietSeconds = 600;

}  // namespace

void SaveFailureNotice::OnCreate() {
    Preferences::SaveFailed().Subscribe(*this, [this] {
        if (!notice_.IsRunning()) notice_ = StartTask(*this, TellThenKeepQuiet());
    });
    Preferences::SaveSetAside().Subscribe(*this, [this] {
        if (!setAside_.IsRunning()) setAside_ = StartTask(*this, TellOfTheFileSetAside());
    });
}

Task<> SaveFailureNotice::TellOfTheFileSetAside() {
    // The loading tells of it itself, before the welcome.
    do {
        co_await NextFrame();
    } while (SplashPanel::Instance());
    DamagedSaveDialog::ShowIfOwed();
}

Task<> SaveFailureNotice::TellThenKeepQuiet() {
    // Not inside the save, which may be the one of a pause; and the toast is in the package.
    do {
        co_await NextFrame();
    } while (SplashPanel::Instance());
    UIManager::Instance().ShowToast(L10n::Get("k_toast_save_failed"), ToastSeconds);
    co_await WaitSeconds(QuietSeconds, Clock::Unscaled);
}

}  // namespace brightmere
