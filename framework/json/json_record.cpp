/*
 * Keeps one shared map from full type names to record types; registering a name again replaces its
 * earlier entry.
 */
#include "framework/json/json_record.h"

#include <map>

#include "framework/core/statics_for_tests.h"

namespace brightmere {

namespace {

std::map<std::string, RecordType, std::less<>> recordTypes;

}  // namespace

void ElementDataBinder::Register(const RecordType& type) {
    recordTypes.insert_or_assign(type.fullName, type);
}

const RecordType* ElementDataBinder::BindToType(std::string_view typeName) {
    // "game.Reward, Game" looks up "game.Reward"; without a comma, find gives npos and the whole
    // name is used.
    const auto found = recordTypes.find(typeName.substr(0, typeName.find(',')));
    return found == recordTypes.end() ? nullptr : &found->second;
}

namespace testing {

void ResetRecordTypes() {
    recordTypes.clear();
}

}  // namespace testing

}  // namespace brightmere
