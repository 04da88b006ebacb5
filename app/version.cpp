/*
 * Gives the version that the build passes in as a macro.
 */
#include "app/version.h"

namespace brightmere {

std::string ShippedVersion() {
    return BRIGHTMERE_VERSION;
}

}  // namespace brightmere
