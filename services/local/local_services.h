// Every outside service, played on this machine from the files in "services" under the data directory.
// Nothing that they are told leaves it. See docs/services.md.
#pragma once

#include "engine/runtime/application.h"
#include "services/local/ads/local_ad_mediation.h"
#include "services/local/ads/local_ads_plugin.h"
#include "services/local/ads/local_header_bidding.h"
#include "services/local/local_app_log.h"
#include "services/local/local_attribution.h"
#include "services/local/local_consent_platform.h"
#include "services/local/local_device.h"
#include "services/local/local_main_analytics.h"
#include "services/local/local_notification_center.h"
#include "services/local/local_permissions.h"
#include "services/local/local_push_messaging.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_second_analytics.h"
#include "services/local/local_service.h"
#include "services/local/local_social_network.h"

namespace brightmere::services {

/// The services are installed for as long as this lives. Make it after the engine, and end it first.
struct LocalServices {
    LocalContext context{Application::DataDir() / "services"};

    LocalMainAnalytics mainAnalytics{context};
    LocalCrashReporting crashReporting{context};
    LocalRemoteConfig remoteConfig{context};
    LocalPushMessaging pushMessaging{context};
    LocalSecondAnalytics secondAnalytics{context};
    LocalAppLog appLog{context};
    LocalSocialNetwork socialNetwork{context};
    LocalAttribution attribution{context};
    LocalConsentPlatform consent{context};
    LocalDevice device{context};
    LocalPermissions permissions{context};
    LocalNotificationCenter notifications{context};

    LocalAdNetwork adNetwork{context};
    LocalAdMediation adMediation{context, adNetwork};
    LocalHeaderBidding headerBidding{context};
    LocalAdsPlugin adsPlugin{context, adNetwork};
};

/// Installs them for as long as the current engine runs.
LocalServices& InstallLocalServices();

}  // namespace brightmere::services
