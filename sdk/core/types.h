// The small types that the whole SDK speaks in.
#pragma once

#include <functional>

#include "services/value.h"

namespace brightmere::sdk {

using services::Dictionary;
using services::TextMap;
using services::Value;
using services::ValueList;

/// Wherever the SDK takes one, it may be empty.
using Action = std::function<void()>;

}  // namespace brightmere::sdk
