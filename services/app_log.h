// The app-log service, which also runs the A/B experiments. On a phone it is two Java classes, whose method
// names are kept here; dictionaries cross that bridge as JSON text.
#pragma once

#include <string>

namespace brightmere::services {

class ZoltAppLogCallback {
public:
    using Text = const std::string&;

    virtual ~ZoltAppLogCallback() = default;

    virtual void onIdLoaded(Text did, Text iid, Text ssid) = 0;
    virtual void onRemoteIdGet(bool changed, Text oldDid, Text newDid, Text oldIid, Text newIid, Text oldSsid,
                               Text newSsid) = 0;
    virtual void onRemoteConfigGet(bool changed) = 0;
    virtual void onRemoteAbConfigGet(bool changed) = 0;
    virtual void onAbVidsChange(Text vid, Text extVid) = 0;
};

/// The maker's wrapper around the plug-in.
class AppLogWrapper {
public:
    enum class AbType { Text = 0, Integer = 1, Fractional = 3, Boolean = 4 };

    virtual ~AppLogWrapper() = default;

    /// `callback` must outlive the service.
    virtual void initialize(const std::string& appId, bool isDebug, ZoltAppLogCallback& callback) = 0;
    virtual void pullAbTestConfigs() = 0;
    virtual std::string getAbConfig(const std::string& key, const std::string& defaultText,
                                    AbType type) const = 0;
};

class AppLogPlugin {
public:
    virtual ~AppLogPlugin() = default;

    virtual void onEventV3(const std::string& eventName, const std::string& json) = 0;
    virtual void setCustomHeaderInfo(const std::string& key, const std::string& value) = 0;
    virtual void removeCustomHeaderInfo(const std::string& key) = 0;
    virtual void flush() = 0;

    virtual void profileSet(const std::string& json) = 0;
    virtual void profileSetOnce(const std::string& json) = 0;
    virtual void profileUnset(const std::string& key) = 0;
    virtual void profileIncrement(const std::string& json) = 0;
    virtual void profileAppend(const std::string& json) = 0;

    virtual void setUserUniqueID(const std::string& id) = 0;
    virtual std::string getUserUniqueID() const = 0;
    virtual std::string getDeviceId() const = 0;
    virtual std::string getSsid() const = 0;
    virtual std::string getIid() const = 0;
    virtual std::string getAid() const = 0;

    /// An object from experiment key to {"val": ..., "vid": ...}.
    virtual std::string getAllAbTestConfigs() const = 0;
    virtual std::string getAbSdkVersion() const = 0;
    virtual void setExternalAbVersion(const std::string& version) = 0;
};

}  // namespace brightmere::services
