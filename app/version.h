// The version that the build was given. An odd last digit turns debug mode on.
#pragma once

#include <string>

namespace brightmere {

std::string ShippedVersion();

}  // namespace brightmere
