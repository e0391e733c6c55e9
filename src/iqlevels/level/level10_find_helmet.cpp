/*
 * Plays out a ride past a policeman that ends in a win or in flight. Level10 hides its two buttons
 * in SetUp and shows them one after the other in OnOpen. A HelmetShop dropped in its place sets
 * `rightPos` and calls the level's Win itself; BuyHelmet reads the same flag and turns into Run
 * while it is false. Run calls EndGame, sends Police10 and the rider off, and lets Lose follow
 * when the flight is over.
 */
#include "engine/animation/rig.h"
#include "engine/render/sprite_renderer.h"
#include "iqlevels/level/actors.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// Arrives in one clip and waits in another.
class StickmanAnimation10 : public Actor<Cue::None, Cue::Once, Cue::Once> {
public:
    std::string LV_PrePlay = "idle";
    std::string LV_PrePlay_loop = "idle";

    static void Describe(Schema<StickmanAnimation10>& s) {
        s.Inherit<StoryActor>();
        s.Optional("LV_PrePlay", &StickmanAnimation10::LV_PrePlay);
        s.Optional("LV_PrePlay_loop", &StickmanAnimation10::LV_PrePlay_loop);
    }

    // `LV_Play` is missing from the check because Play() here uses the two `LV_PrePlay` clips in
    // its stead.
    void OnLoad() override { TheRig().CheckClips({LV_PrePlay, LV_PrePlay_loop, LV_Win, LV_Lose}); }
    void Start() override { Play(); }
    void Play() override { OnceThenLoop(LV_PrePlay, kArrivalSeconds, LV_PrePlay_loop); }

private:
    static constexpr float kArrivalSeconds = 1.5f;
};
BW_COMPONENT(StickmanAnimation10);

/// Comes from `PDP` to `PFP`, and gives chase to `PSP`.
class Police10 : public Actor<Cue::None, Cue::None, Cue::Once> {
public:
    Ref<Object> PDP, PFP, PSP;

    static void Describe(Schema<Police10>& s) {
        s.Inherit<StoryActor>();
        s.Required("PDP", &Police10::PDP);
        s.Required("PFP", &Police10::PFP);
        s.Required("PSP", &Police10::PSP);
    }

    void Start() override { StartLevel(); }

    void StartLevel() {
        // Must come before GoTo, which moves him from wherever he stands.
        SetPosition(PDP->Position());
        GoTo(*PFP);
    }

    // `LV_Lose` is his clip for moving. GoTo ends in Play(), so he shows it both on arriving and
    // in the chase.
    void Play() override { Once(LV_Lose); }
    void Lose() override { GoTo(*PSP); }

private:
    static constexpr float kWalkSeconds = 1.5f;

    void GoTo(const Object& point) {
        // Ends an unfinished walk first; otherwise two moves would go on setting his position
        // against each other. After StartSequence it would stop the new move too.
        StopSequences();
        StartSequence(Move::MoveObjectOverSecond(Owner(), point.Position(), kWalkSeconds));
        Play();
    }
};
BW_COMPONENT(Police10);

/// Opens up, and wins, when it is dropped in its place.
class HelmetShop : public StoryDragItem<StoryLevel> {
public:
    Ref<Object> desPos;
    Sprite defaultSprite, openSprite;
    bool rightPos = false;

    static void Describe(Schema<HelmetShop>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("desPos", &HelmetShop::desPos);
        s.Required("defaultSprite", &HelmetShop::defaultSprite);
        s.Required("openSprite", &HelmetShop::openSprite);
        s.Method("OpenShop", &HelmetShop::OpenShop);
        s.Method("ResetShop", &HelmetShop::ResetShop);
    }

    void Start() override { ResetShop(); }

    // Does not set `rightPos`, so opening the shop by itself is not enough for BuyHelmet. It does
    // end the dragging, as Follows asks `isOpening_`.
    void OpenShop() {
        isOpening_ = true;
        GetComponent<SpriteRenderer>()->sprite = openSprite;
    }

    void ResetShop() {
        GoHome();
        rightPos = isOpening_ = false;
        GetComponent<SpriteRenderer>()->sprite = defaultSprite;
    }

private:
    static constexpr float kReach = 1;

    // Asks the level script, while Follows asks CanPlay(), so the shop may be taken up and yet not
    // move with the finger.
    bool AcceptsPress() const override { return levelScript->canPlay && !levelScript->didWin; }
    bool Follows() const override { return !isOpening_ && CanPlay(); }

    // Behind a closed gate, such as during the opening or the flight, any drop puts it in its place.
    void OnDrop() override {
        if (CanPlay() && !IsNear(*desPos, kReach)) return GoHome();
        SetPosition(desPos->Position());
        rightPos = true;
        OpenShop();
        levelScript->Win();
    }

    bool isOpening_ = false;
};
BW_COMPONENT(HelmetShop);

/// Neither of the two buttons gets the rider past the policeman: something has to be dragged into place.
class Level10 : public StoryLevel {
public:
    Ref<HelmetShop> helmetShop;
    Ref<Police10> police;
    Ref<Object> LP;   ///< Where the rider flees to.
    Ref<Object> wmp;  ///< Where he goes in peace.
    Ref<Object> btn1, btn2;

    Level10()
        : StoryLevel(
              {.startWait = 1, .playsAtOnce = true, .winWait = 2.8f, .actsLose = false, .loseWait = 1}) {}

    static void Describe(Schema<Level10>& s) {
        DescribeWithLead(s, "SDP");
        s.Required("helmetShop", &Level10::helmetShop);
        s.Required("police", &Level10::police);
        s.Required("LP", &Level10::LP);
        s.Required("wmp", &Level10::wmp);
        s.Required("btn1", &Level10::btn1);
        s.Required("btn2", &Level10::btn2);
        s.Method("BuyHelmet", &Level10::BuyHelmet);
        s.Method("Run", &Level10::Run);
        s.Method("DeactiveButtons", &Level10::DeactiveButtons);
    }

    void BuyHelmet() {
        if (!CanPlay()) return;
        if (!helmetShop->rightPos) return Run();
        helmetShop->OpenShop();
        DeactiveButtons();
        Win();
    }

    void Run() {
        if (!CanPlay()) return;
        DeactiveButtons();
        GameManager::instance->EndGame();
        police->Lose();
        lead->Lose();
        StartSequence(Move::MoveObjectOverSecond(lead->Owner(), LP->Position(), kFlightSeconds));
        // Uses the flight's own 2 s, so that Lose comes as the rider reaches `LP`; the policeman,
        // with 1.5 s, is at `PSP` half a second sooner. The method is given by name, so a rename
        // must reach this string too.
        CallLater("Lose", kFlightSeconds);
    }

    void DeactiveButtons() {
        btn1->SetActive(false);
        btn2->SetActive(false);
    }

private:
    static constexpr float kSecondButtonWait = 0.5f;
    static constexpr float kFlightSeconds = 2;
    static constexpr float kLeaveWait = 0.8f;
    static constexpr float kLeaveSeconds = 1.5f;

    void SetUp() override {
        StepOn(lead->Owner());
        DeactiveButtons();
    }

    void OnOpen() override { StartSequence(ShowButtons()); }
    void OnWin() override {
        GameManager::instance->PassLevelNow();
        StartSequence(Leave());
    }

    Sequence ShowButtons() {
        btn1->SetActive(true);
        co_await Seconds(kSecondButtonWait);
        btn2->SetActive(true);
    }

    // Lasts 0.8 + 1.5 = 2.3 s, which stays under the `winWait` of 2.8 given in the constructor.
    Sequence Leave() {
        co_await Seconds(kLeaveWait);
        co_await Move::MoveObjectOverSecond(lead->Owner(), wmp->Position(), kLeaveSeconds);
    }
};
BW_COMPONENT(Level10);

}  // namespace bw
