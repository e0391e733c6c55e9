/*
 * Reads and replaces small files in the data folder. An empty path from `DataFilePath` is the sign
 * that there is no folder, and both other functions stop on it.
 */
#include "services/support/data_files.h"

#include <cstdio>
#include <fstream>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "platform/plain_file.h"

namespace bw {

std::string DataFilePath(std::string_view name) {
    const std::string folder = Device::DataFolder();
    return folder.empty() ? "" : folder + "/" + std::string(name);
}

std::optional<std::string> ReadDataFile(std::string_view name, size_t maxBytes) {
    const std::string path = DataFilePath(name);
    if (path.empty()) return std::nullopt;
    bool notPlain = false;
    std::optional<std::string> bytes = platform::ReadPlainFile(path, maxBytes, &notPlain);
    if (notPlain) LogWarning("Ignoring {}: it is not a file", name);
    // A file of exactly `maxBytes` is accepted; a longer one is refused whole, not cut short.
    if (!bytes || bytes->size() <= maxBytes) return bytes;
    LogWarning("Ignoring {}: it is longer than {} bytes", name, maxBytes);
    return std::nullopt;
}

void WriteDataFile(std::string_view name, std::string_view bytes) {
    const std::string path = DataFilePath(name);
    if (path.empty()) return;
    const std::string draft = path + ".new";
    std::remove(draft.c_str());  // Whatever is there, a pipe included, would only be in the way.
    // The stream stays open until the whole condition is evaluated, so the flush is what hands
    // over the bytes, and shows a failed write, before the rename puts the draft in place of the
    // old file.
    if (std::ofstream(draft, std::ios::binary) << bytes << std::flush &&
        std::rename(draft.c_str(), path.c_str()) == 0) {
        return;
    }
    std::remove(draft.c_str());
    LogWarning("Cannot write {}", path);
}

}  // namespace bw
