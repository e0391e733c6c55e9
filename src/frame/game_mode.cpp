/*
 * Pads numbers with zeros; 1234 at three digits stays whole.
 */
#include "frame/game_mode.h"

#include <fmt/core.h>

namespace bw {

std::string Padded(int number, int digits) {
    return fmt::format("{:0{}}", number, digits);
}

}  // namespace bw
