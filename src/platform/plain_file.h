#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace bw::platform {

/// True when nothing is at `path`, or a regular file. Anything else in the data folder, such as a pipe, a
/// device or a folder, is never opened: opening a pipe waits for ever for somebody to write to it.
/// Nothing is opened to tell.
bool IsPlainFileOrNothing(const std::string& path);

/// What a regular file holds, opened so that it cannot block: at most `maxBytes` + 1 bytes, so that a caller
/// can tell a longer file. Nothing when the file is missing, unreadable or not a regular file (then
/// `notPlain` is set).
std::optional<std::string> ReadPlainFile(const std::string& path, size_t maxBytes, bool* notPlain = nullptr);

}  // namespace bw::platform
