#include "services/support/data_files.h"

#include <cstdio>
#include <fstream>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace bw {

std::string DataFilePath(std::string_view name) {
    const std::string folder = Device::DataFolder();
    return folder.empty() ? "" : folder + "/" + std::string(name);
}

std::optional<std::string> ReadDataFile(std::string_view name, size_t maxBytes) {
    std::ifstream file(DataFilePath(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes(maxBytes + 1, '\0');
    bytes.resize(file.read(bytes.data(), std::ssize(bytes)).gcount());
    if (bytes.size() <= maxBytes) return bytes;
    LogWarning("Ignoring {}: it is longer than {} bytes", name, maxBytes);
    return std::nullopt;
}

void WriteDataFile(std::string_view name, std::string_view bytes) {
    const std::string path = DataFilePath(name);
    if (path.empty()) return;
    const std::string draft = path + ".new";
    if (std::ofstream(draft, std::ios::binary) << bytes << std::flush &&
        std::rename(draft.c_str(), path.c_str()) == 0) {
        return;
    }
    std::remove(draft.c_str());
    LogWarning("Cannot write {}", path);
}

}  // namespace bw
