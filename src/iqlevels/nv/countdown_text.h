#pragma once

#include <string>

#include "engine/gameplay.h"
#include "engine/render/text_drawable.h"

namespace bw {

/// Whole seconds as a stopwatch shows them: "00:07".
std::string StopwatchText(int seconds);

/// A text that counts down during play. It runs out, once, as it comes to show zero: a second before `time`
/// is used up.
class CountdownText : public Component {
public:
    float time = 0;  ///< Seconds left.
    Ref<TextDrawable> textM;

    static void Describe(Schema<CountdownText>& s);

    void Update() override;

protected:
    virtual bool IsRunning() const { return true; }
    virtual std::string TextFor(int seconds) const { return StopwatchText(seconds); }
    virtual void OnRunOut() = 0;

private:
    bool hasRunOut_ = false;
};

}  // namespace bw
