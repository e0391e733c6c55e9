#include "services/support/json.h"

#include <algorithm>

namespace bw {
namespace {

/// Copying and writing recurse, so an answer of nothing but brackets could overflow the stack.
constexpr int kMaxDepth = 16;

}  // namespace

Json ParseJsonObject(std::string_view text) {
    int deepest = 0;
    const auto keep = [&deepest](int depth, Json::parse_event_t, const Json&) {
        deepest = std::max(deepest, depth);
        return depth <= kMaxDepth;
    };
    Json value = Json::parse(text, keep, /*allow_exceptions=*/false);
    return value.is_object() && deepest <= kMaxDepth ? value : Json();
}

std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string MemberText(const Json& object, const std::string& name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return {};
    return member->is_string() ? member->get<std::string>() : JsonText(*member);
}

}  // namespace bw
