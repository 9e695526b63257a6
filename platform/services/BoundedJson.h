#pragma once
#include "platform/core/Json.h"

#include <string_view>

namespace platform {

namespace detail {

// Builds the value as nlohmann's own parser does, and stops the parse at the first array or object nested past
// kMaxJsonDepth, so deep text costs no more than the depth it is allowed.
template <typename J>
class BoundedJsonSax : public nlohmann::detail::json_sax_dom_parser<J> {
    using Base = nlohmann::detail::json_sax_dom_parser<J>;

public:
    explicit BoundedJsonSax(J& root) : Base(root, false) {}
    bool start_object(std::size_t size) { return ++depth_ <= kMaxJsonDepth && Base::start_object(size); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool start_array(std::size_t size) { return ++depth_ <= kMaxJsonDepth && Base::start_array(size); }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }

private:
    int depth_ = 0;
};

}  // namespace detail

// Parses JSON text of any nlohmann type without throwing: a discarded value for text that is not JSON or is
// nested deeper than the game's own reader accepts (kMaxJsonDepth).
template <typename J>
J ParseBoundedJson(std::string_view text) {
    J root;
    detail::BoundedJsonSax<J> sax(root);
    if (!J::sax_parse(text, &sax) || sax.is_errored()) return J(J::value_t::discarded);
    return root;
}

}  // namespace platform
