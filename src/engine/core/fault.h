#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace bw {

/// A mistake of the program's own, such as using an empty reference. The engine catches it at the edge of
/// the callback or sequence, logs it and counts it; the player plays on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A class's name as it is written in the source, without its namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);
[[noreturn]] void ThrowBadIndex(long long index, size_t count);

}  // namespace bw
