#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Makes a hidden copy like its original again, in everything that `Copy` takes over but the root's name and
/// active flag. Members that are not declared fields, and children added since, stay as they are.
void RestoreCopy(const Object& original, Object& copy);

}  // namespace bw
