#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A section of a save file: save name to record, in insertion order. The pointer type may be a weak handle.
template <class Record, class Pointer = std::shared_ptr<Record>>
class SaveTable {
public:
    void Set(const std::string& name, Pointer record) {
        auto it = index_.find(name);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(record);
            return;
        }
        index_[name] = entries_.size();
        entries_.emplace_back(name, std::move(record));
    }
    // False when the name is already there (the record is not stored).
    bool AddNew(const std::string& name, Pointer record) {
        if (index_.count(name)) return false;
        Set(name, std::move(record));
        return true;
    }
    Pointer Find(const std::string& name) const {
        auto it = index_.find(name);
        return it == index_.end() ? Pointer{} : entries_[it->second].second;
    }
    bool Contains(const std::string& name) const { return index_.count(name) != 0; }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, Pointer>>& Entries() const { return entries_; }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

private:
    std::vector<std::pair<std::string, Pointer>> entries_;
    std::unordered_map<std::string, size_t> index_;
};
