#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

class NV82_Bucket;

/// The player turns the phone upside down to see which of six vessels is not empty, and taps that one.
class NV82 : public LoggedHost {
public:
    List<Ref<NV82_Bucket>> bucket;
    Sprite bucketWater;  ///< The picture of the full one.
    int bucketNum = 0;
    bool check = true;  ///< It has yet to show itself.

    NV82() : LoggedHost({.winWait = 0.4f}) {}

    static void Describe(Schema<NV82>& s);

    void Start() override;
    void Update() override;

private:
    static constexpr int kBuckets = 6;
    static constexpr Vec2 kRise{0, 0.2f};
};

/// A tap wins once it has shown itself to be the full one, and otherwise does nothing.
class NV82_Bucket : public TapItem {
public:
    bool isRight = false;
    Ref<NV82> levelController;

    NV82_Bucket() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV82_Bucket>& s) {
        s.Inherit<TapItem>();
        s.Required("levelController", &NV82_Bucket::levelController);
    }

private:
    void OnTap() override {
        if (isRight) levelController->Win();
    }
};

BW_COMPONENT(NV82);
BW_COMPONENT(NV82_Bucket);

void NV82::Describe(Schema<NV82>& s) {
    s.Inherit<LevelHost>();
    s.Required("bucket", &NV82::bucket).MinCount(kBuckets);
    s.Required("bucketWater", &NV82::bucketWater);
}

void NV82::Start() {
    LevelHost::Start();
    bucketNum = Random().Range(0, kBuckets);
    if (rightChoice) rightChoice->SetPosition(bucket[bucketNum]->Position());
}

void NV82::Update() {
    if (!CanPlay() || !check || Input::Orientation() != DeviceOrientation::PortraitUpsideDown) return;
    check = false;
    NV82_Bucket& full = *bucket[bucketNum];
    full.GetComponent<SpriteRenderer>()->sprite = bucketWater;
    full.isRight = true;
    full.Owner().Translate(kRise);
}

}  // namespace bw
