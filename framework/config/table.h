// A table of records, in the order of its file and by their ids.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/config/byte_buf.h"

namespace brightmere::cfg {

class Tables;

template <class Record, Record (*Deserialize)(ByteBuf&)>
class Table {
public:
    Table() = default;
    /// Reads `buffer` from its start. Two records with one id are an error.
    explicit Table(ByteBuf& buffer) {
        buffer.Rewind();
        _dataList.resize(buffer.ReadCount());
        for (Record& record : _dataList) {
            record = Deserialize(buffer);
            if (!_dataMap.emplace(record.Id, &record).second) {
                buffer.Fail("has two records with the id " + std::to_string(record.Id));
            }
        }
    }
    /// The map points into the list, which a move leaves in place and a copy would not.
    Table(Table&&) noexcept = default;
    Table& operator=(Table&&) noexcept = default;

    const std::map<int, const Record*>& DataMap() const { return _dataMap; }
    const std::vector<Record>& DataList() const { return _dataList; }

    const Record* GetOrDefault(int id) const {
        const auto found = _dataMap.find(id);
        return found == _dataMap.end() ? nullptr : found->second;
    }
    /// Throws `std::out_of_range` for an id that is absent.
    const Record& Get(int id) const {
        const Record* record = GetOrDefault(id);
        if (!record) throw std::out_of_range("no record has the id " + std::to_string(id));
        return *record;
    }
    const Record& operator[](int id) const { return Get(id); }

    void ResolveRef(const Tables& tables) {
        for (Record& record : _dataList) record.ResolveRef(tables);
    }

private:
    std::map<int, const Record*> _dataMap;
    std::vector<Record> _dataList;
};

}  // namespace brightmere::cfg
