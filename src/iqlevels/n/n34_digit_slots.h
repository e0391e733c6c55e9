#pragma once

#include <string>

#include "engine/render/text_drawable.h"
#include "iqkit/host/level_host.h"

namespace bw {

/// The player fills a row of digit slots from the right and confirms them.
class N34 : public LevelHost {
public:
    List<Ref<TextDrawable>> listText;  ///< The slots, left to right.
    std::string stringval;             ///< The digits typed so far.
    std::string stringans;

    N34() : LevelHost({.startWait = 0}) {}
    static void Describe(Schema<N34>& s);

    /// Adds a digit, unless the slots are full.
    void Get(int val);
    void Clear();
    void Check() { Judge(stringval == stringans); }
};

}  // namespace bw
