#pragma once

#include <string_view>

#include "engine/sequence/sequence.h"
#include "platform/network.h"

namespace bw {

using platform::WebRequest;
using platform::WebResult;

/// An http or https address without blanks or control characters.
bool IsWebAddress(std::string_view address);

/// Makes the request without holding up a frame, and gives up after five seconds of real time. `result` must
/// outlive the wait, as a local of the awaiting sequence does.
Sequence FetchFromWeb(WebRequest request, WebResult& result);

}  // namespace bw
