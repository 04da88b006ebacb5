/*
 * Writes analytics calls to the journal and adds automatic events of its own. Init settles the
 * distinct id and whether the install is new; EnableAutoTrack then stores the kinds and properties
 * that AutoTrack works from. Init must come first, or the install event is left out.
 */
#include "services/local/local_second_analytics.h"

namespace brightmere::services {

LocalSecondAnalytics::~LocalSecondAnalytics() {
    // Records nothing unless EnableAutoTrack has chosen this kind, since autoKinds_ starts at
    // zero.
    AutoTrack(AppEnd, "app_end");
}

void LocalSecondAnalytics::Init(const Config& config) {
    constexpr std::string_view IdName = "secondAnalytics.distinctId";
    // Must be read before KeptId, which stores an id on first use and so would make a new install
    // look old.
    isNewInstall_ = Store().Kept(IdName).IsNull();
    distinctId_ = Store().KeptId(IdName);
    Record("Init", {{"debug", config.mode == Mode::Debug}});
}

void LocalSecondAnalytics::EnableLog(bool enabled) {
    Record("EnableLog", {{"enabled", enabled}});
}

void LocalSecondAnalytics::EnableAutoTrack(unsigned kinds, const Dictionary& properties) {
    autoKinds_ = kinds;
    autoProperties_ = properties;
    Record("EnableAutoTrack", {{"kinds", kinds}, {"params", Value(properties)}});
    if (isNewInstall_) AutoTrack(AppInstall, "app_install");
    AutoTrack(AppStart, "app_start");
}

void LocalSecondAnalytics::Track(const std::string& name, const Dictionary& properties) {
    Record("Track", {{"name", name}, {"params", Value(properties)}});
}

void LocalSecondAnalytics::UserSet(const Dictionary& properties) {
    Record("UserSet", {{"params", Value(properties)}});
}

void LocalSecondAnalytics::UserSetOnce(const Dictionary& properties) {
    Record("UserSetOnce", {{"params", Value(properties)}});
}

void LocalSecondAnalytics::AutoTrack(unsigned kind, const char* name) const {
    if ((autoKinds_ & kind) != 0) Record("AutoTrack", {{"name", name}, {"params", Value(autoProperties_)}});
}

}  // namespace brightmere::services
