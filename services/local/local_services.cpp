/*
 * Ties the services to a scene object, whose component holds them in an optional that
 * InstallLocalServices fills and returns by reference.
 */
#include "services/local/local_services.h"

#include <optional>

#include "engine/scene/scene_object.h"

namespace brightmere::services {

namespace {

struct LocalServicesHost final : Component {
    std::optional<LocalServices> services;
};

}  // namespace

LocalServices& InstallLocalServices() {
    return SceneObject::Create("LocalServices").AddComponent<LocalServicesHost>().services.emplace();
}

}  // namespace brightmere::services
