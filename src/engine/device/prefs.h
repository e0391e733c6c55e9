#pragma once

#include <string>
#include <string_view>

/// The saved values. Reads come from memory, and all writes of one tick reach the disk together or not at
/// all, so there is nothing to flush. A key that is missing or holds another type reads as the fallback.
namespace bw::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Adds one to a counter; a damaged save's counter already at the largest int stays there.
void Increment(std::string_view key);

/// What this tick writes is progress that a damaged save must not lose: at the end of the tick it waits for
/// the disk, and the last good copy is renewed with it. For the rare ticks of a clear or a purchase only.
void KeepSafe();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// A sentence for the player when the save was found damaged or cannot be written, given once; otherwise
/// empty.
std::string TakeProblem();

}  // namespace bw::Prefs
