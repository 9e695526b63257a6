#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A section of a save file: save name to record, in insertion order.
template <class Record>
class SaveTable {
public:
    void Set(const std::string& name, std::shared_ptr<Record> record) {
        auto it = index_.find(name);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(record);
            return;
        }
        index_[name] = entries_.size();
        entries_.emplace_back(name, std::move(record));
    }
    // False when the name is already there (the record is not stored).
    bool AddNew(const std::string& name, std::shared_ptr<Record> record) {
        if (index_.count(name)) return false;
        Set(name, std::move(record));
        return true;
    }
    std::shared_ptr<Record> Find(const std::string& name) const {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    bool Contains(const std::string& name) const { return index_.count(name) != 0; }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, std::shared_ptr<Record>>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::shared_ptr<Record>>> entries_;
    std::unordered_map<std::string, size_t> index_;
};
