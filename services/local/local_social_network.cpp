/*
 * Stands in for a social network by recording calls in the journal and taking its replies from the
 * scenario. Init and FetchDeferredAppLink reply through the delayed callbacks of LocalService,
 * while the logging methods only record.
 */
#include "services/local/local_social_network.h"

#include "engine/runtime/application.h"

namespace brightmere::services {

void LocalSocialNetwork::Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHide*/) {
    Record("Init");
    Answer([this, onInitComplete = std::move(onInitComplete)](bool succeeded) {
        // Set before the callback, so that IsInitialized gives the new state inside it. The
        // callback runs after a failure as well.
        isInitialized_ = succeeded;
        onInitComplete();
    });
}

std::string LocalSocialNetwork::AppId() const {
    return Application::Identifier();
}

void LocalSocialNetwork::FetchDeferredAppLink(std::function<void(const AppLink&)> onFetched) {
    Record("FetchDeferredAppLink");
    // The link is read at the request, not at the reply, and fills both fields.
    Notify([onFetched = std::move(onFetched), link = TextSetting("deepLink")] { onFetched({link, link}); });
}

void LocalSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const Dictionary& parameters) {
    Dictionary details{{"name", name}, {"params", Value(parameters)}};
    // Left out when absent, so that a given zero can be told from no value.
    if (valueToSum) details.Set("valueToSum", *valueToSum);
    Record("LogAppEvent", std::move(details));
}

void LocalSocialNetwork::LogPurchase(float amount, const std::string& currency,
                                     const Dictionary& parameters) {
    Record("LogPurchase", {{"amount", amount}, {"currency", currency}, {"params", Value(parameters)}});
}

}  // namespace brightmere::services
