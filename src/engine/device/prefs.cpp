/*
 * Passes typed reads and writes to the current world's store. Save problems come another way:
 * DeviceSystem queues them at the start of a tick, and TakeProblem hands them out one per call,
 * oldest first.
 */
#include "engine/device/prefs.h"

#include <limits>

#include "engine/device/device_system.h"

namespace bw::Prefs {
namespace {

platform::Store& Store() {
    return CurrentDevices().store;
}

// The fallback's type picks the type looked for. A missing key and a value of another type both
// end as a null pointer, so GetFloat on a key written by SetInt gives the fallback.
template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Increment(std::string_view key) {
    // A missing counter reads as 0, so the first call stores 1.
    const int count = GetInt(key);
    if (count < std::numeric_limits<int>::max()) SetInt(key, count + 1);
}

void SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

void KeepSafe() {
    Store().KeepSafe();
}

bool HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Store().Erase(key);
}

void DeleteAll() {
    Store().Clear();
}

std::string TakeProblem() {
    std::vector<std::string>& untold = GetSystem<DeviceSystem>().untoldSaveProblems;
    if (untold.empty()) return {};
    std::string problem = std::move(untold.front());
    untold.erase(untold.begin());
    return problem;
}

}  // namespace bw::Prefs
