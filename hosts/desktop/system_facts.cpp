/*
 * Reads facts about the machine and its user straight from the environment, uname, the interface
 * list and /proc. Nothing is cached, so a changed variable or network shows at the next call.
 * DescribeDevice passes the message locale through ParseLocale and then adds the model and system
 * names.
 */
#include "hosts/desktop/system_facts.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/base/c_ptr.h"

namespace brightmere {

namespace fs = std::filesystem;

namespace {

std::string MessageLocale() {
    // The POSIX order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A
    // variable set to nothing counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = EnvironmentVariable(name); !locale.empty()) return locale;
    }
    return {};
}

bool LeadsOutside(const ifaddrs& interface) {
    constexpr unsigned Working = IFF_UP | IFF_RUNNING;
    // The loopback bit is in the mask but not in the expected value, so an interface passes only
    // when up, running and not loopback. An entry may have no address at all.
    if (!interface.ifa_addr || (interface.ifa_flags & (Working | IFF_LOOPBACK)) != Working) return false;
    return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

DeviceInfo ParseLocale(std::string_view locale) {
    // "de_AT.UTF-8@euro" is cut to "de_AT", giving "de" and "AT"; a plain "de" leaves the country
    // empty.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    const size_t split = locale.find('_');
    return {.language = std::string(locale.substr(0, split)),
            .country = split == std::string_view::npos ? "" : std::string(locale.substr(split + 1))};
}

DeviceInfo DescribeDevice() {
    DeviceInfo device = ParseLocale(MessageLocale());
    utsname system{};
    uname(&system);
    device.model = fmt::format("Desktop {}", system.machine);
    device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    return device;
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list on either return below.
    const CPtr<ifaddrs, freeifaddrs> owner(first);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (LeadsOutside(*interface)) return true;
    }
    return false;
}

fs::path UserDataDir(std::string_view name) {
    const fs::path dataHome = EnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    if (dataHome.is_absolute()) return dataHome / name;
    const fs::path home = EnvironmentVariable("HOME");
    if (home.empty())
        throw std::runtime_error("HOME is not set, so there is nowhere to save; use --data-dir");
    return home / ".local" / "share" / name;
}

fs::path InstalledResourceDir(std::string_view name) {
    // For /opt/game/bin/game this gives /opt/game/share/<name>.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / name;
}

}  // namespace brightmere
