/*
 * Checks three parts of the desktop host: which addresses may be opened, how a locale name splits
 * into language and country, and how window touches become screen touches.
 */
#include "engine/input/input.h"
#include "hosts/desktop/system_facts.h"
#include "hosts/desktop/url_opener.h"
#include "hosts/desktop/window_input.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

TEST(DesktopTest, OnlyWebMailAndFileAddressesAreOpened) {
    for (const char* url :
         {"https://example.com/?a=$(b)", "HTTP://example.com", "mailto:a@b", "file:///a b"}) {
        EXPECT_TRUE(IsOpenableUrl(url)) << url;
    }
    // Among these are a leading space, a line break inside the address and a scheme name without
    // its colon.
    for (const char* url : {"", "--help", "/bin/sh", "ssh://host", " https://a", "https://a\nb", "http"}) {
        EXPECT_FALSE(IsOpenableUrl(url)) << url;
    }
}

TEST(DesktopTest, ALocaleNameGivesLanguageAndCountry) {
    EXPECT_THAT(ParseLocale("de_AT.UTF-8@euro"), FieldsAre("de", "AT", _, _, _));
    EXPECT_THAT(ParseLocale("ja"), FieldsAre("ja", "", _, _, _));
    // The plain C locale names no language, so English and US stand in.
    EXPECT_THAT(ParseLocale("C.UTF-8"), FieldsAre("en", "US", _, _, _));
}

using WindowInputTest = EngineTest;

TEST_F(WindowInputTest, FingersInAWideWindowLandOnTheScreenInItsMiddleWithSmallIds) {
    WindowInput input;
    const auto report = [&](SDL_EventType type, SDL_FingerID finger, Vec2 share) {
        SDL_Event event{};
        event.tfinger = {.type = type, .fingerId = finger, .x = share.x, .y = share.y};
        input.Report(event, {1080, 960}, engine->GetInput());
        RunFrames(2);
    };
    report(SDL_FINGERDOWN, 7001, {0.5f, 0.5f});
    report(SDL_FINGERDOWN, 7002, {0.5f, 0.5f});
    report(SDL_FINGERUP, 7001, {});
    report(SDL_FINGERMOTION, 7002, {0.25f, 0});
    report(SDL_FINGERDOWN, 7003, {0.75f, 0.75f});

    // The screen of 1080 by 1920 is shown at half size, from x 270 to 810 in the window. A share
    // of 0.75 is window x 810 and y 720, which gives 1080 and, counted from the bottom, 480. Id 0
    // was freed when finger 7001 lifted, so finger 7003 takes it.
    EXPECT_THAT(std::vector(Input::Touches().begin(), Input::Touches().end()),
                UnorderedElementsAre(FieldsAre(1, Vec2{0, 1920}, _, _), FieldsAre(0, Vec2{1080, 480}, _, _)));
}

}  // namespace
}  // namespace brightmere::testing
