/*
 * Checks the notice for a game that refuses to start: its language, its texts and the details it
 * names. The preferences are written to a real folder and found again through the refusal, which
 * carries that folder's path.
 */
#include "app/refusal_notice.h"

#include <optional>

#include "engine/platform/preference_store.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

TEST(RefusalNoticeTest, ASecondCopySpeaksTheLanguageThatTheFirstOneChose) {
    // A remembered language beats the device's, and a debug language beats both if its name and
    // code agree. Korean with the code "de" does not agree, so that row falls back to the device's
    // "fr".
    const struct {
        PreferenceMap preferences;
        const char* deviceLanguage;
        const char* title;
    } cases[] = {
        {{{"Language", "Japanese"}}, "de", "ゲームを始められません"},
        {{{"Language", "Japanese"}, {"DebugLanguageName", "Korean"}, {"DebugLanguageCode", "ko"}},
         "de",
         "게임을 시작할 수 없어요"},
        {{{"DebugLanguageName", "Korean"}, {"DebugLanguageCode", "de"}}, "fr", "Le jeu ne peut pas démarrer"},
        {{}, "pt", "O jogo não pode começar"},
    };
    for (const auto& [preferences, deviceLanguage, title] : cases) {
        SCOPED_TRACE(deviceLanguage);
        const TempDir dataDir;
        PreferenceStore first(dataDir.Path());
        for (const auto& [key, value] : preferences) first.Set(key, value);
        // Without this, the values might not be on disk yet when the terms are looked up.
        first.Flush();
        const StartRefusal refusal(RefusalReason::AnotherCopy, dataDir.Path(), "", "");

        const Notice notice =
            NoticeOf(refusal, RefusalTerms(BuiltResourceDir(), refusal, {.language = deviceLanguage}));
        EXPECT_EQ(notice.title, title);
        EXPECT_THAT(notice.details, HasSubstr(dataDir.Path().filename().string()));
    }
}

TEST(RefusalNoticeTest, WithoutItsTextsTheGameSaysWhyInEnglish) {
    const StartRefusal refusal(RefusalReason::FolderCannotBeMade, "/nowhere", "Permission denied", "");
    const Notice english = NoticeOf(refusal, RefusalTerms(BuiltResourceDir(), refusal, {.language = "en"}));
    // A folder without texts must give the same English notice, even though the device asks for
    // "ja".
    const TempDir empty;
    EXPECT_EQ(NoticeOf(refusal, RefusalTerms(empty.Path(), refusal, {.language = "ja"})), english);
    EXPECT_THAT(english.body, HasSubstr("cannot be made"));
    EXPECT_THAT(english.details, AllOf(HasSubstr("nowhere"), HasSubstr("Permission denied")));
}

}  // namespace
}  // namespace brightmere::testing
