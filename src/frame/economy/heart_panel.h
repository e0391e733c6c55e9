#pragma once

#include "frame/economy/countdown.h"
#include "frame/popups/panel.h"

namespace bw {

class Text;

/// Shows the hearts and the wait for the next, and offers one for a video.
class HeartPanel : public Panel {
public:
    static inline Ref<HeartPanel> Instance;

    Ref<Text> liveText;
    Ref<Text> heartText;
    Ref<Object> fullObj;    ///< Shown with a full set.
    Ref<Object> normalObj;  ///< Shown otherwise.

    static void Describe(Schema<HeartPanel>& s);
    void PostInit() override { Instance = this; }
    void Update() override;
    void OnAppFocus(bool focused) override;

    void SetUp();
    void GetHeart();
    void UpdateHeart();
    /// Refreshes every other place on the screen that shows the count.
    void UpdateAllIcon();

private:
    Sequence DoCloseSoon();

    HeartCountdown countdown_;
    bool isCounting_ = false;
};

/// A counter of hearts with the time to the next one.
class HeartIcon : public Component {
public:
    Ref<Text> liveText;
    Ref<Text> heartText;

    static void Describe(Schema<HeartIcon>& s);
    void OnEnable() override { ReUpdate(); }
    void Start() override;
    void Update() override;
    void OnAppFocus(bool focused) override;

    void ReUpdate();
    void UpdateHeart();

private:
    HeartCountdown countdown_;
};

}  // namespace bw
