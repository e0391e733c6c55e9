#pragma once

#include <optional>
#include <string>
#include <string_view>

// The services' files in the data folder. A run may have no such folder; then nothing is read or kept.

namespace bw {

/// Empty without a data folder.
std::string DataFilePath(std::string_view name);
/// Nothing when the file is missing, or longer than `maxBytes`, which is logged.
std::optional<std::string> ReadDataFile(std::string_view name, size_t maxBytes);
/// Replaces the file whole or not at all. A failure is logged.
void WriteDataFile(std::string_view name, std::string_view bytes);

}  // namespace bw
