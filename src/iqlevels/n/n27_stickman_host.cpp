#include "iqlevels/n/n27_stickman_host.h"

#include "iqkit/teaser.h"

namespace bw {

BW_COMPONENT(N27_StickmanAnim);
BW_COMPONENT(N27);

void N27::Describe(Schema<N27>& s) {
    s.Inherit<LevelHost>();
    s.Required("stickman", &N27::stickman);
    s.Optional("sPos", &N27::sPos);
}

void N27::OnOpen() {
    if (sPos) stickman->SetPosition(sPos->Position());
    stickman->Owner().SetActive(true);
    stickman->Play();
}

/// Drop it right on either of two spots. Without a host it still glides there, and says so in the log.
class N27_Item : public DragItem {
public:
    Ref<N27> levelS;
    Ref<Object> DesP, DesP1;

    static void Describe(Schema<N27_Item>& s) {
        s.Optional("levelS", &N27_Item::levelS);
        s.Required("DesP", &N27_Item::DesP);
        s.Required("DesP1", &N27_Item::DesP1);
    }

private:
    static constexpr float kReach = 0.3f;
    static constexpr float kGlideSeconds = 0.4f;

    void OnDrop() override {
        const Object& target = IsNear(*DesP, kReach) ? *DesP : *DesP1;
        if (!IsNear(target, kReach)) return;
        GlideTo(target, kGlideSeconds);
        if (!levelS) return LogError("N13_item: levelS null");
        levelS->Win();
    }
};
BW_COMPONENT(N27_Item);

}  // namespace bw
