// The mail in which a player writes to the makers.
#pragma once

#include <string>

namespace brightmere::sdk {

/// A "mailto:" link whose body leaves room for the message and then describes the device.
std::string FeedbackMailLink();

}  // namespace brightmere::sdk
