/*
 * Load creates the tables and hands them LoadByteBuf as their source of bytes, which fetches each
 * file through ResourceManager; its package must therefore be set up first.
 */
#include "framework/config/cfg.h"

#include "engine/base/log.h"
#include "framework/assets/resource_manager.h"
#include "framework/core/statics_for_tests.h"

namespace brightmere {

Task<> Cfg::Load() {
    const auto tables = std::make_shared<cfg::Tables>();
    _tables = tables;
    const cfg::Tables::AsyncLoader loader = LoadByteBuf;
    co_await tables->LoadAsync(loader);
    // Reached only if no table threw, so after a failed first load Tables keeps logging its error.
    _init = true;
}

Task<cfg::ByteBufRef> Cfg::LoadByteBuf(std::string fileName) {
    if (!Configs.contains(fileName)) {
        std::vector<uint8_t> bytes = co_await ResourceManager::Instance().LoadRawFileDataAsync(fileName);
        Configs.emplace(fileName, std::make_shared<cfg::ByteBuf>(fileName, std::move(bytes)));
    }
    // Callers share one buffer along with its read position, so reading a file again needs a
    // Rewind first.
    co_return Configs.at(fileName);
}

const cfg::Tables* Cfg::Tables() {
    if (!_init) Console::LogError("Config not loaded.");
    return _tables.get();
}

namespace testing {

void ResetCfg() {
    Cfg::_init = false;
    Cfg::_tables.reset();
    Cfg::Configs.clear();
}

}  // namespace testing

}  // namespace brightmere
