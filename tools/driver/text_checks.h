#pragma once

#include <functional>
#include <string>

#include "driver/playtest.h"
#include "engine/scene/object.h"

/// The part of `lint` that reads every text in every language.
namespace bw {

/// Takes one line for each problem.
using Complain = std::function<void(const std::string&)>;

/// Every key that code or a brain teaser needs is there, in every language, with the same placeholders and
/// with letters that the fonts have. Needs a world.
void CheckVocabularies(Content& content, const Complain& complain);

/// The texts of a tree that has just been loaded, shown or not, fit their boxes in every language.
void CheckAuthoredTexts(const std::string& path, Object& tree, const Complain& complain);

/// `CheckVocabularies`, and the texts that code fills in: runs the game in every language, and opens every
/// screen and every brain teaser with its hint.
void CheckTextsInGame(Content& content, const Complain& complain);

}  // namespace bw
