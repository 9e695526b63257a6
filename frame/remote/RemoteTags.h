#pragma once
#include <set>
#include <string>
#include <vector>

// The remote tags as written: {"tags": [...]}.
struct RemoteTagsJson {
    std::vector<std::string> tags;

    template <class V>
    void Fields(V& v) {
        v("tags", tags);
    }
};

// The set of remote tags (remote field "remote_tags").
class RemoteTags {
public:
    // Empties the set, then adds every tag of a non-empty text; an unreadable text is logged and leaves it empty.
    void SetJson(const std::string& json);
    bool Contains(const std::string& key) const { return tags.count(key) != 0; }

    std::set<std::string> tags;
};
