#pragma once

#include <string>

#include "engine/core/random.h"

namespace bw {

/// A number, a word or a scrap of syntax of the kind that programs trip over.
const std::string& NastyToken(RandomStream& random);

/// Changes a few tokens, lines or bytes. Most results still parse, so the damage gets deep into the game.
std::string MutateText(std::string text, RandomStream& random);

/// Overwrites or cuts off a few stretches.
std::string MutateBytes(std::string bytes, RandomStream& random);

}  // namespace bw
