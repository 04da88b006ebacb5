/*
 * Looks up the host's client anew at each call, keeping nothing.
 */
#include "engine/platform/http.h"

#include "engine/runtime/engine.h"
#include "engine/runtime/host.h"

namespace brightmere {

HttpClient& HttpClient::Current() {
    return Engine::Current().GetHost().Http();
}

}  // namespace brightmere
