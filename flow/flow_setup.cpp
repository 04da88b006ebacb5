#include "flow/flow_setup.h"

#include "engine/scene/layout.h"

namespace brightmere {
namespace {

void RegisterScreens() {}

void RegisterDialogs() {}

void RegisterGuides() {}

void InstallSeams() {}

}  // namespace

void RegisterFlowComponents() {
    RegisterScreens();
    RegisterDialogs();
    RegisterGuides();
    InstallSeams();
}

}  // namespace brightmere
