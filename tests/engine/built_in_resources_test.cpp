/*
 * Checks the lookup of built-in sprites and files, and which language the game starts in. The
 * language test restarts the engine to see what a new start makes of the device's language and the
 * remembered one.
 */
#include "engine/assets/built_in_resources.h"

#include "engine/draw/sprite.h"
#include "engine/platform/localization.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

using BuiltInResourcesTest = EngineTest;

TEST_F(BuiltInResourcesTest, GiveSpritesAndFilesButNothingOutsideTheirFolder) {
    BuiltInResources& resources = BuiltInResources::Current();
    EXPECT_NE(resources.Load<Sprite>("progress_fill"), nullptr);
    EXPECT_EQ(resources.Load<Sprite>("absent"), nullptr);
    EXPECT_THAT(resources.ReadFile("Fonts/Dosis-ExtraBold.licence.txt"), Optional(HasSubstr("License")));
    // A missing file, no name, a folder, a way out through "..", and an absolute path.
    for (const char* path : {"absent", "", "Fonts", "Fonts/../../GameRes/package.version", "/etc/passwd"}) {
        EXPECT_EQ(resources.ReadFile(path), std::nullopt) << path;
    }
    EXPECT_THAT([&] { BuiltInResources::Verify(dataDir.Path()); },
                ThrowsMessage<AssetError>(HasSubstr("missing: " + dataDir.Path().string())));
}

TEST_F(BuiltInResourcesTest, TheLanguageIsTheRememberedOneElseTheDevicesElseEnglish) {
    const auto startIn = [&](const std::string& deviceLanguage) {
        // Set before the restart, because the language is chosen when the engine starts.
        host.device.language = deviceLanguage;
        RestartEngine();
        return Localization::LanguageCode();
    };
    EXPECT_EQ(startIn("fi"), "en");
    EXPECT_EQ(Localization::Translate("k_play"), "Play");
    EXPECT_EQ(Localization::Translate("k_absent"), std::nullopt);
    EXPECT_EQ(startIn("de"), "de");

    // The third argument asks for the choice to be remembered. Finnish has no texts and French is
    // not remembered, so the next start falls back to the device's "de". Japanese, below, has both
    // and wins.
    Localization::SetLanguageAndCode("Finnish", "fi", true, false);
    Localization::SetLanguageAndCode("French", "fr", false, false);
    EXPECT_EQ(Localization::Translate("k_play"), "Jouer");
    EXPECT_EQ(startIn("de"), "de");

    Localization::SetLanguageAndCode("Japanese", "ja", true, false);
    EXPECT_EQ(startIn("de"), "ja");
}

}  // namespace
}  // namespace brightmere::testing
