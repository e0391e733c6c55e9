#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// JSON from outside the game. None of these throws, whatever it is given.

namespace bw {

using Json = nlohmann::ordered_json;

/// Null for anything but a well-formed object of sensible depth.
Json ParseJsonObject(std::string_view text);
/// On one line.
std::string JsonText(const Json& value);
/// A member as text: a string as it is, other values as JSON, and a missing or null one as empty.
std::string MemberText(const Json& object, const std::string& name);

}  // namespace bw
