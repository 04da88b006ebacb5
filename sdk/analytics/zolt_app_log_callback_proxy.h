// Receives the app-log service's callbacks, on whatever thread, and does their work on the main one.
#pragma once

#include "services/app_log.h"

namespace brightmere::sdk {

class ZoltAppLogCallbackProxy final : public services::ZoltAppLogCallback {
public:
    void onIdLoaded(Text did, Text iid, Text ssid) override;
    void onRemoteIdGet(bool changed, Text oldDid, Text newDid, Text oldIid, Text newIid, Text oldSsid,
                       Text newSsid) override;
    void onRemoteConfigGet(bool changed) override;
    /// Raises the hub's A/B event, changed or not.
    void onRemoteAbConfigGet(bool changed) override;
    void onAbVidsChange(Text vid, Text extVid) override;
};

}  // namespace brightmere::sdk
