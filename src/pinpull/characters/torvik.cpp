/*
 * Each frame Update serves the set path and the walk to a celebration first. Then, unless he is
 * falling, he pursues his target or looks for one, and last his position is sampled for the stuck
 * test. The steps share isActive, which stops Update altogether: a duel switches it off and its
 * sequence switches it on again if he lives, while SadFace leaves it off. Blows arrive outside
 * Update through the two Kill overloads, and Die reports the loss to the map.
 */
#include "pinpull/characters/torvik.h"

#include "engine/animation/rig.h"
#include "engine/physics/rigidbody.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/level_map.h"
#include "frame/screens/hero_skin.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/characters/treasure_chest.h"
#include "pinpull/play_state.h"
#include "pinpull/tags.h"
#include "pinpull/tower/tower_mode.h"

namespace bw {
namespace {

constexpr float kRunSpeed = 1;
/// Less than this between two samples 0.2 s apart counts as held up.
constexpr float kStuckDistance = 0.002f;
constexpr float kHopImpulse = 6;
constexpr float kHopGap = 0.5f;
constexpr float kPathHopImpulse = 1;
constexpr float kFirstHopDelay = 1;

constexpr float kPointReach = 0.4f;
constexpr float kPointPause = 0.3f;
constexpr float kPathDelay = 0.2f;
constexpr float kChestReach = 1.1f;
constexpr float kWallReach = 0.8f;

constexpr float kFallingSpeed = 6;
constexpr float kLandedSpeed = 0.5f;
/// A target more than y below him and within x to the side is under the floor, out of his reach.
constexpr Vec2 kUnderfoot{0.2f, 1.5f};

constexpr float kDuelSwingSeconds = 0.8f;
/// More coins than this and he celebrates after a duel instead of running on.
constexpr int kAlmostWinningCoins = 14;
constexpr float kDuelRecoverySeconds = 0.9f;

// False for anything that has no TreasureChest, so it can be asked of coins and walls too.
bool IsOpenedChest(const Object& object) {
    const Ref<TreasureChest> chest = object.GetComponent<TreasureChest>();
    return chest && chest->isOpened;
}

bool IsWorthHaving(const Object& object) {
    // An opened bomb chest is passed over, but an opened ordinary chest still draws him, and
    // Pursue then answers it with SadFace.
    if (object.HasTag(Tags::kBombChest)) return !IsOpenedChest(object);
    return object.HasTag(Tags::kCoin) || object.HasTag(Tags::kChest) || object.HasTag(Tags::kPrincess) ||
           object.HasTag(Tags::kSword) || object.HasTag(Tags::kLavawall);
}

}  // namespace

BW_COMPONENT(Torvik);

Torvik::Torvik() : TreasureSeeker(kStuckDistance) {}

void Torvik::Describe(Schema<Torvik>& s) {
    s.Inherit<TreasureSeeker>();
    s.Optional("slashSFX", &Torvik::slashSFX);
    s.Optional("destroyDoorSFX", &Torvik::destroyDoorSFX);
    s.Optional("shadow", &Torvik::shadow);
    s.Optional("isCarryingSword", &Torvik::isCarryingSword);
    s.Method("FollowPoint", &Torvik::FollowPoint);
}

// As it is built, so that a level built out of sight is made ahead in the skin that it will show, and again
// as it is shown.
void Torvik::OnLoad() {
    TreasureSeeker::OnLoad();
    anim->SetSkin(HeroSkin(*anim));
}

void Torvik::OnCreate() {
    anim->SetSkin(HeroSkin(*anim));
}

void Torvik::Start() {
    CurrentMap()->torvik = this;
    PlayLooped(Armed("idle"));
    const GameMode mode = CurrentMode();
    // In these two modes he does not look about for himself, and MeetGoal ignores chests.
    canFoundGold_ = mode != GameMode::Gold && mode != GameMode::IQ;
    if (shadow) shadow->SetActive(mode == GameMode::Gold || IsTowerLevel());
}

std::string Torvik::Armed(std::string_view clip) const {
    return std::string(clip) + (isCarryingSword ? "_sword2" : "");
}

// Adds the sword's suffix itself, so callers pass the plain name: "lose" becomes "lose_sword2"
// when he is armed.
void Torvik::Stop(std::string_view clip, bool loop) {
    Halt();
    anim->SetAnimation(0, Armed(clip), loop);
}

void Torvik::DropTarget() {
    target_ = nullptr;
    Stop("idle", true);
}

void Torvik::SadFace() {
    if (isDead) return;
    Stop("lose", false);
    isActive = false;
}

void Torvik::Joy() {
    if (isDead) return;
    Halt();
    PlayLooped(VictoryClip());
}

void Torvik::FollowPoint() {
    // A call during the walk would restart it, and without points there is nowhere to go. The flag
    // falls after one lap, so a later call can send him round again.
    if (followPoint_ || points.empty()) return;
    RestartPatrol(kPathDelay);
    followPoint_ = true;
}

void Torvik::Update() {
    if (IsSated() || isDead || !isActive) return;
    if (followPoint_) Follow();
    if (toPos_) WalkToChest();
    // The frame in which he lands still counts as falling, so pursuit and looking resume one frame
    // later.
    if (!TrackFall()) {
        if (target_) {
            if (!Pursue()) return;
        } else if (canFoundGold_) {
            LookAround();
        }
    }
    SamplePosition();
}

void Torvik::Follow() {
    const std::string run = Armed("run");
    const std::string idle = Armed("idle");
    const Stroll stroll = Patrol({run, idle, kPointReach, false, kPointPause});
    // He stands still on purpose while he pauses at a point, so being stuck is tested only while
    // he walks.
    if (stroll == Stroll::Walking) HopIfStuck(kPathHopImpulse, kFirstHopDelay);
    if (stroll == Stroll::Lapped) followPoint_ = false;
}

void Torvik::WalkToChest() {
    // The point is measured against his local position, so it must be given in his parent's space.
    const Vec2 way = *toPos_ - Owner().LocalPosition();
    if (Length(way) < kChestReach) {
        toPos_.reset();
        Halt();
        PlayLooped(isCarryingSword ? "win_sword" : "win");
        return;
    }
    Face(way.x);
    PlayLooped(Armed("run"));
    Walk(Sign(way.x) * kStrollSpeed);
}

bool Torvik::TrackFall() {
    const float speedDown = -rb->Velocity().y;
    const bool wasFalling = isFalling_;
    // Two thresholds keep the state from flickering. At a downward speed of 3 he goes on falling
    // if he already was, but does not start to; a fall starts above 6 and ends at 0.5 or less.
    isFalling_ = speedDown > (wasFalling ? kLandedSpeed : kFallingSpeed);
    const bool isUnderWay = followPoint_ || toPos_ || target_;
    if (isFalling_ && !wasFalling && isUnderWay) PlayLooped(Armed("run"));
    if (wasFalling && !isFalling_) {
        jumpTimer_ = kFirstHopDelay;
        PlayLooped(Armed(isUnderWay ? "run" : "idle"));
    }
    return isFalling_ || wasFalling;
}

bool Torvik::Pursue() {
    const Vec2 way = CentreOf(*target_) - Centre();
    // A coin 2 below and 0.1 aside is given up, while one 2 below and 0.5 aside is still pursued.
    const bool isUnderfoot = -way.y > kUnderfoot.y && std::abs(way.x) < kUnderfoot.x;
    // He runs on through a heap after the coin that he made for, but need not paw at the wall behind it.
    if (isUnderfoot || (!target_->IsActive() && IsHopDue())) {
        DropTarget();
        return false;
    }
    // A hop replaces the walk for this frame, but the position is still sampled.
    if (HopIfStuck(kHopImpulse, kHopGap)) return true;

    Walk(speed_);
    if (isCarryingSword && target_->HasTag(Tags::kLavawall) && Length(way) < kWallReach) {
        CutWall(*target_, "kill_sword2");
    } else if (IsOpenedChest(*target_)) {
        // Read before DropTarget, which empties target_.
        const bool isRobbed = target_->HasTag(Tags::kChest);
        DropTarget();
        if (isRobbed) {
            SadFace();
        } else {
            // An opened bomb chest costs him nothing but his target and the rest of his path.
            followPoint_ = false;
        }
        return false;
    }
    return true;
}

void Torvik::LookAround() {
    const SightSweep::Sighting sighting = LookFor(IsWorthHaving);
    if (!sighting.object) return;
    SetOffFor(sighting, kRunSpeed);
    jumpTimer_ = kFirstHopDelay;
    PlayLooped(Armed("run"));
}

void Torvik::Kill(Vec2 pos) {
    if (!isDead) Character::Kill(pos);
}

// Switching isActive off keeps Update from walking him out of the duel. The enemy falls only when
// the sequence reaches its blow, 0.8 s later.
void Torvik::Kill(Character& other) {
    if (isDead) return;
    if (!isCarryingSword) return Kill(other.Centre());
    FaceTowards(other.Centre());
    isActive = false;
    Halt();
    // Copied before the swing replaces it, so that DoKillOther can take up the run again.
    std::string lastAnim(anim->CurrentClip());
    PlayOnce("kill_sword2", "idle_sword2");
    StartSequence(DoKillOther(other, std::move(lastAnim)));
}

Sequence Torvik::DoKillOther(Ref<Character> other, std::string lastAnim) {
    // The blow falls even if he has died meanwhile: the swing was already on its way.
    co_await Seconds(kDuelSwingSeconds);
    SoundManager::Instance->PlaySFX(slashSFX);
    // The other may have gone during the wait, hence the test.
    if (other) other->Kill(Centre());

    co_await Seconds(kDuelRecoverySeconds);
    if (isDead) co_return;  // A corpse neither turns nor plays.
    if (target_) FaceTowards(CentreOf(*target_));
    // With 15 coins or more he celebrates, with 14 he takes up his run. If he was not running, the
    // idle that follows the swing stays on.
    if (IsSated() || totalCoin > kAlmostWinningCoins) {
        PlayLooped("win");
    } else if (lastAnim.find("run") != std::string::npos) {
        PlayLooped(lastAnim);
    }
    isActive = true;
}

void Torvik::Die(std::string_view clip) {
    if (isDead) return;
    // Set before the calls below, so that a further blow or a second Die during them returns at
    // once and the loss is reported once.
    isDead = true;
    PlayEffect(kEffectHeroDeath);
    Stop(clip, false);
    BecomeCorpse();
    // "gethit" and "gethit_poison" share one cry; other clips cry under their own name.
    CryOut(clip.starts_with("gethit") ? "gethit" : clip);
    CurrentMap()->Lose();
}

}  // namespace bw
