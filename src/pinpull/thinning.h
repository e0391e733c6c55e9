#pragma once

#include <utility>

namespace bw {

/// Lets through the first of every `Period` happenings, so that a heap does not sound or smoke all at once.
template <int Period>
class Thinning {
public:
    bool Passes() { return std::exchange(count_, (count_ + 1) % Period) == 0; }

private:
    int count_ = 0;
};

}  // namespace bw
