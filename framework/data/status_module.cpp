/*
 * Keeps the settings switches and the four parts of a clock offset in the preferences, and caches
 * the test mode and the summed offset in memory. Init fills the cache once, from the application's
 * version and the stored parts; IsTestMode and UpdateTimeTest call it themselves. UpdateTimeTest
 * is the checked way to change a part, since it tests the range, writes the part and then sums the
 * offset again.
 */
#include "framework/data/status_module.h"

#include <array>
#include <utility>

#include "engine/runtime/application.h"
#include "framework/core/statics_for_tests.h"
#include "framework/data/preference_util.h"

namespace brightmere {

namespace {

using namespace std::chrono_literals;

// One stored part of the offset. Its place in the table below is the level that UpdateTimeTest
// takes, so reordering the table changes what a level means.
struct OffsetPart {
    std::string_view key;
    std::chrono::seconds unit;
    int max;
};

/// By level.
constexpr std::array<OffsetPart, 4> OffsetParts{{{StatusModule::Key::TimeTest_Second, 1s, 59},
                                                 {StatusModule::Key::TimeTest_Minute, 1min, 59},
                                                 {StatusModule::Key::TimeTest_Hour, 1h, 24},
                                                 {StatusModule::Key::TimeTest_Day, 24h, 1000}}};

constexpr bool DefaultVibrateState = true;

bool isInit = false;
bool isTestMode = false;
bool isShowTestEntrance = false;
std::chrono::seconds addTimeSpan{};

std::chrono::seconds StoredOffset() {
    std::chrono::seconds offset{};
    // One day, 2 hours, 3 minutes and 4 seconds give 86400 + 7200 + 180 + 4 = 93784 seconds.
    for (const OffsetPart& part : OffsetParts) offset += part.unit * PreferenceUtil::GetInt(part.key);
    return offset;
}

}  // namespace

bool IsTestVersion(std::string_view version) {
    // Only the last character counts: "1.4.7" is a test build, "1.4.8" is not, and neither is an
    // empty version.
    return !version.empty() && Invariant::IntParse(version.substr(version.size() - 1)) % 2 == 1;
}

bool StatusModule::MusicState() {
    return PreferenceUtil::GetBool(Key::MusicState, true);
}

void StatusModule::SetMusicState(bool on) {
    PreferenceUtil::SetBool(Key::MusicState, on);
}

bool StatusModule::SoundState() {
    return PreferenceUtil::GetBool(Key::SoundState, true);
}

void StatusModule::SetSoundState(bool on) {
    PreferenceUtil::SetBool(Key::SoundState, on);
}

bool StatusModule::VibrateState() {
    return PreferenceUtil::GetBool(Key::VibrateState, DefaultVibrateState);
}

void StatusModule::SetVibrateState(bool on) {
    PreferenceUtil::SetBool(Key::VibrateState, on);
}

bool StatusModule::IsTimeTest() {
    return PreferenceUtil::GetBool(Key::IsTimeTest, false);
}

void StatusModule::SetIsTimeTest(bool on) {
    PreferenceUtil::SetBool(Key::IsTimeTest, on);
}

int StatusModule::TimeTest_Day() {
    return PreferenceUtil::GetInt(Key::TimeTest_Day);
}

void StatusModule::SetTimeTest_Day(int days) {
    // Like the other three part setters, stores the number unchecked and leaves the cached offset
    // as it was.
    PreferenceUtil::SetInt(Key::TimeTest_Day, days);
}

int StatusModule::TimeTest_Hour() {
    return PreferenceUtil::GetInt(Key::TimeTest_Hour);
}

void StatusModule::SetTimeTest_Hour(int hours) {
    PreferenceUtil::SetInt(Key::TimeTest_Hour, hours);
}

int StatusModule::TimeTest_Minute() {
    return PreferenceUtil::GetInt(Key::TimeTest_Minute);
}

void StatusModule::SetTimeTest_Minute(int minutes) {
    PreferenceUtil::SetInt(Key::TimeTest_Minute, minutes);
}

int StatusModule::TimeTest_Second() {
    return PreferenceUtil::GetInt(Key::TimeTest_Second);
}

void StatusModule::SetTimeTest_Second(int seconds) {
    PreferenceUtil::SetInt(Key::TimeTest_Second, seconds);
}

void StatusModule::Init() {
    if (std::exchange(isInit, true)) return;
    isTestMode = IsTestVersion(Application::Version());
    addTimeSpan = StoredOffset();
}

bool StatusModule::IsTestMode() {
    Init();
    return isTestMode;
}

bool StatusModule::IsShowTestEntrance() {
    return isShowTestEntrance;
}

void StatusModule::SetIsShowTestEntrance(bool show) {
    isShowTestEntrance = show;
}

void StatusModule::TurnTimeTest() {
    SetIsTimeTest(!IsTimeTest());
}

bool StatusModule::CheckIsTimeTest() {
    // The test mode is asked first, so a release build does not even read the switch.
    return IsTestMode() && IsTimeTest();
}

std::chrono::seconds StatusModule::AddTimeSpan() {
    return addTimeSpan;
}

void StatusModule::SetAddTimeSpan(std::chrono::seconds span) {
    // Changes only the cache; the next successful UpdateTimeTest replaces it with the stored sum.
    addTimeSpan = span;
}

bool StatusModule::UpdateTimeTest(int level, int value) {
    Init();
    if (level < 0 || level >= std::ssize(OffsetParts)) return false;
    const OffsetPart& part = OffsetParts[static_cast<size_t>(level)];
    // The maximum itself is allowed: level 1 takes 59 minutes and refuses 60. A refused call has
    // written no part.
    if (value < 0 || value > part.max) return false;
    PreferenceUtil::SetInt(part.key, value);
    // Summing all the parts afresh replaces the old one: going from 5 minutes to 10 moves the
    // offset by 5, not 10.
    addTimeSpan = StoredOffset();
    return true;
}

namespace testing {

void ResetStatusModule() {
    isInit = false;
    isTestMode = false;
    isShowTestEntrance = false;
    addTimeSpan = {};
}

}  // namespace testing

}  // namespace brightmere
