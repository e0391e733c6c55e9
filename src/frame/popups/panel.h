#pragma once

#include "engine/gameplay.h"

namespace bw {

class Animator;

/// Something that the back key can reach.
class IBack {
public:
    virtual ~IBack() = default;
    virtual void OnBack() = 0;
};

/// The base of every screen and popup. Its object is a hidden child of the PanelManager, with an Animator
/// whose trigger "Close" plays an animation that ends by calling `Deactive`.
///
/// A panel class registers its `Instance` in `PostInit`, and offers a `SetUp` that fills it in and shows it.
class Panel : public Component, public IBack {
public:
    /// Set just before showing: the back key stays off until somebody calls `SetBack`.
    bool overrideBack = false;

    /// Lets content call Show, Hide, Close, Active and Deactive.
    static void Describe(Schema<Panel>& s);

    /// Called once by the PanelManager.
    void Init();

    /// `Active`, with the opening sound.
    virtual void Show();
    /// Starts the closing animation, with its sound.
    virtual void Hide();
    /// The panel has gone. The place to undo what opening it did; call the base first.
    virtual void Deactive();
    /// Shows the panel and puts it on top of the back key's stack.
    virtual void Active();
    /// An interstitial that was asked for with this panel has closed.
    virtual void ShowAfterAd() {}
    virtual void Close() { Hide(); }
    virtual void PostInit() = 0;
    void OnBack() override { Close(); }

    /// True until the closing animation has ended.
    bool IsShown() const { return Owner().IsActive(); }
    /// Shown and not closing. A handler that closes the panel returns early unless this holds, so that a
    /// double tap acts once.
    bool IsOpen() const { return IsShown() && !isClosing_; }

protected:
    static constexpr float kSoundVolume = 0.5f;

    /// Closes the panel if it is open, and tells whether it was: `if (!CloseOnce()) return;`.
    bool CloseOnce();
    void PlayCloseAnimation();
    /// Shows the object from the start of its opening animation, also if it was closing.
    void Appear();

    Ref<Animator> ani;

private:
    bool isClosing_ = false;
};

/// Waits frame by frame until the panel has gone.
Sequence WhileShown(Ref<Panel> panel);

}  // namespace bw
