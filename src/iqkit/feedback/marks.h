#pragma once

#include "engine/gameplay.h"
#include "frame/links.h"

// The scene's marks that answer a player's move in a teaser. Points are in the world.

namespace bw {

/// The ripple under a tap. In the IQ mode it also follows every press while the play gate is open.
class TapEffect : public Component, public ITapRipple {
public:
    static inline Ref<TapEffect> instance;
    Ref<Object> eff;  ///< Plays its animation whenever it is switched on.

    static void Describe(Schema<TapEffect>& s);
    static void On(Vec2 point);
    void OnCreate() override;
    void Update() override;
    void SetRippleShown(bool shown) override;
};

/// The cross that flashes up after a wrong answer.
class WrongEffect : public Component {
public:
    static inline Ref<WrongEffect> instance;

    static void On(Vec2 point = {});
    void OnCreate() override;
};

/// A tick that stays until it is taken away.
class RightChoiceEffect : public Component {
public:
    static inline Ref<RightChoiceEffect> instance;

    static void Describe(Schema<RightChoiceEffect>& s);
    void OnCreate() override;
    void RightOn(Vec2 point);
    void RightOff();
};

/// A mark that shows for a second. Its "Close" animation ends in `Deactive`.
class Stamp : public Component {
public:
    static void Describe(Schema<Stamp>& s);
    void Start() override { Deactive(); }

    void SetUp(Vec2 point = {});
    void Hide();
    void Deactive() { Owner().SetActive(false); }
};

/// The mini-puzzles' stamp of success.
class FinishMark : public Stamp {
public:
    static inline Ref<FinishMark> Instance;
    void OnCreate() override { Instance = this; }
};

/// The mini-puzzles' stamp of failure.
class WrongMask : public Stamp {
public:
    static inline Ref<WrongMask> Instance;
    void OnCreate() override { Instance = this; }
};

}  // namespace bw
