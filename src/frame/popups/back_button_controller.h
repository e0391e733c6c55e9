#pragma once

#include "frame/popups/panel.h"

namespace bw {

/// Hands the back key to the panel that was opened last.
class BackButtonController : public Component {
public:
    static inline Ref<BackButtonController> Instance;

    bool canBack = true;
    float timeBetweenBack = 0.5f;  ///< Seconds.

    static void Describe(Schema<BackButtonController>& s);
    void OnCreate() override { Instance = this; }
    void Update() override;

    /// Turns the key off, and on again a second of game time later unless `setBackManually`. The second of a
    /// panel that came just before may turn it on sooner.
    void Register(Panel& panel, bool setBackManually);
    /// Only the panel on top can leave.
    void UnRegister(Panel& panel);
    void SetBack() { canBack = true; }
    void Back();
    void Clear() { stack_.clear(); }

private:
    List<Ref<IBack>> stack_;
    float timer_ = 0;
};

}  // namespace bw
