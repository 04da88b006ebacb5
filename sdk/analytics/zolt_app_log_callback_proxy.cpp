/*
 * Moves each callback of the app-log service to the main thread, logs it there and acts on two
 * kinds of news. A usable device id goes to AppLogPlatform, from the first load or from a later
 * change, and an A/B configuration answer goes to the event hub. The lambdas must not capture by
 * reference, since they may run after the callback has returned.
 */
#include "sdk/analytics/zolt_app_log_callback_proxy.h"

#include <fmt/format.h>

#include "sdk/analytics/app_log.h"
#include "sdk/analytics/app_log_platform.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {

namespace {

void Log(std::string_view message) {
    ZoltLogger::Log(AppLog::TAG, message);
}

bool IsDeviceId(std::string_view did) {
    // An empty text and "0" both count as having no id yet.
    return !did.empty() && did != "0";
}

}  // namespace

void ZoltAppLogCallbackProxy::onIdLoaded(Text did, Text iid, Text ssid) {
    StatusManager::ContinueWithOnMainThread([=] {
        // Logs the delivered ids beside those that AppLog reports at the moment the lambda runs,
        // so the two can be compared.
        Log(fmt::format("onIdLoaded did: {} {},iid: {}, ssid: {} {}, userId: {}", did, AppLog::GetDeviceId(),
                        iid, ssid, AppLog::GetSsid(), AppLog::GetUserUniqueID()));
        if (IsDeviceId(did)) AppLogPlatform::OnDidReceived(did);
    });
}

void ZoltAppLogCallbackProxy::onRemoteIdGet(bool changed, Text oldDid, Text newDid, Text oldIid, Text newIid,
                                            Text oldSsid, Text newSsid) {
    StatusManager::ContinueWithOnMainThread([=] {
        Log(
            fmt::format("onRemoteIdGet changed: {}, oldDid: {}, newDid: {}, oldIid: {}, newIid: {}, "
                        "oldSSid: {}, newSSid: {}",
                        Value(changed).Text(), oldDid, newDid, oldIid, newIid, oldSsid, newSsid));
        // The ids decide, not the changed flag, which is only logged. From "0" to "71" the new id
        // is passed on; from "71" to "71" it is not.
        if (IsDeviceId(newDid) && newDid != oldDid) AppLogPlatform::OnDidReceived(newDid);
    });
}

void ZoltAppLogCallbackProxy::onRemoteConfigGet(bool changed) {
    StatusManager::ContinueWithOnMainThread(
        [=] { Log("onRemoteConfigGet changed: " + Value(changed).Text()); });
}

void ZoltAppLogCallbackProxy::onRemoteAbConfigGet(bool changed) {
    StatusManager::ContinueWithOnMainThread([=] {
        Log("onRemoteAbConfigGet changed: " + Value(changed).Text());
        ZoltEventHandler::AppLogAbConfigEvent();
    });
}

void ZoltAppLogCallbackProxy::onAbVidsChange(Text vid, Text extVid) {
    StatusManager::ContinueWithOnMainThread(
        [=] { Log(fmt::format("onAbVidsChange vid: {}, extVid: {}", vid, extVid)); });
}

}  // namespace brightmere::sdk
