#pragma once

#include "iqlevels/level/story_level.h"

namespace bw {

/// Whether a drag of a story can do without its level's script. Without it the item is dragged all the same,
/// and a drop that would have told the script logs "LevelScript trong" instead and leaves the item there.
enum class StoryNeed { Required, Optional };

/// Something to drag in a story. It can be picked up until there is a result and follows while the play gate
/// is open; `OnDrop` hears of every release, also behind a closed gate.
template <class Level, StoryNeed kNeed = StoryNeed::Required>
class StoryDragItem : public DragItem {
public:
    Ref<Level> levelScript;

    static void Describe(Schema<StoryDragItem>& s) {
        if constexpr (kNeed == StoryNeed::Required) {
            s.Required("levelScript", &StoryDragItem::levelScript);
        } else {
            s.Optional("levelScript", &StoryDragItem::levelScript);
        }
        s.Optional("defaultPos", &StoryDragItem::home);
    }

    void Start() override { GoHome(); }

protected:
    bool AcceptsPress() const override { return !levelScript || !levelScript->didWin; }
    /// False, with the log line, when there is no script to tell.
    bool HasScript() const {
        if (!levelScript) LogWarning("LevelScript trong");
        return static_cast<bool>(levelScript);
    }
    bool JudgesDrop() const override { return true; }
};

/// When a tap counts.
enum class Taps { WhileGateOpen, WhileStoryPlays, Always };

/// Something to tap in a story.
template <class Level, Taps when = Taps::WhileGateOpen>
class StoryTapItem : public TapItem {
public:
    Ref<Level> levelScript;

    static void Describe(Schema<StoryTapItem>& s) {
        s.template Inherit<TapItem>();
        s.Required("levelScript", &StoryTapItem::levelScript);
    }

protected:
    bool AcceptsPress() const override {
        return when == Taps::Always || (when == Taps::WhileGateOpen ? CanPlay() : levelScript->canPlay);
    }
};

/// Hands in whatever the player has arranged or typed.
template <class Level, Taps when = Taps::WhileStoryPlays>
class SubmitItem : public StoryTapItem<Level, when> {
    void OnTap() override { this->levelScript->Check(); }
};

/// One of several answers.
template <class Level, Taps when = Taps::WhileGateOpen>
class ChoiceItem : public StoryTapItem<Level, when> {
public:
    bool right = false;

protected:
    /// Declares the fields, with `right` under the class's name for it.
    template <class Item>
    static void DescribeChoice(Schema<Item>& s, const char* name) {
        s.template Inherit<StoryTapItem<Level, when>>();
        s.Optional(name, &ChoiceItem::right);
    }

    void OnTap() override { this->levelScript->Judge(right); }
};

/// The rectangle between a lower left and an upper right marker, edges included.
inline bool IsBetween(Vec2 point, const Object& lowest, const Object& highest) {
    const Vec2 low = lowest.Position(), high = highest.Position();
    return low.x <= point.x && point.x <= high.x && low.y <= point.y && point.y <= high.y;
}

}  // namespace bw
