/*
 * Gives ad kinds and error codes their names as text.
 */
#include "services/ad_mediation.h"

#include <array>

namespace brightmere::services {

std::string_view ToString(AdKind kind) {
    // The order follows the enumerators of AdKind, because the value serves as the index.
    constexpr std::array Names{"INTER", "REWARDED", "BANNER", "APPOPEN"};
    return Names.at(static_cast<size_t>(kind));
}

std::string_view ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::AlreadyShowing: return "AlreadyShowing";
        case AdErrorCode::NotReady: return "NotReady";
        case AdErrorCode::DisplayFailed: return "DisplayFailed";
        // Shares the last return with codes outside the enumeration.
        case AdErrorCode::Unspecified: break;
    }
    return "Unspecified";
}

}  // namespace brightmere::services
