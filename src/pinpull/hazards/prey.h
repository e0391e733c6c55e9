#pragma once

#include "engine/scene/object.h"
#include "pinpull/tags.h"

namespace bw {

/// Anyone who breathes: every character but the chests.
inline bool IsPrey(const Object& object) {
    for (std::string_view tag :
         {Tags::kTorvik, Tags::kPrincess, Tags::kGoblin, Tags::kSpider, Tags::kNiffle}) {
        if (object.HasTag(tag)) return true;
    }
    return false;
}

}  // namespace bw
