// Loads the configuration tables from the asset package and holds them for the run.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/config/tables.h"

namespace brightmere {

namespace testing {
void ResetCfg();
}

class Cfg {
public:
    /// Throws an `AssetError` that names the table that is missing or damaged.
    static Task<> Load();
    /// Each file is read from the package once.
    static Task<cfg::ByteBufRef> LoadByteBuf(std::string fileName);
    /// Logs an error until `Load` has completed, and is null until it has begun.
    static const cfg::Tables* Tables();

private:
    friend void testing::ResetCfg();

    static inline bool _init = false;
    static inline std::shared_ptr<cfg::Tables> _tables;
    static inline std::map<std::string, cfg::ByteBufRef> Configs;
};

}  // namespace brightmere
