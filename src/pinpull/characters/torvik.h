#pragma once

#include <optional>
#include <string>

#include "pinpull/characters/treasure_seeker.h"
#include "pinpull/interfaces.h"

namespace bw {

class Princess;

/// The hero. Nobody steers him: he walks to whatever he sees that is worth having, and what he touches wins
/// or loses the level.
class Torvik : public TreasureSeeker, public IHero {
public:
    AudioClip slashSFX;
    AudioClip destroyDoorSFX;
    Ref<Object> shadow;  ///< Shown where he stands in the open: in the gold levels and under towers.
    bool isCarryingSword = false;

    Torvik();
    static void Describe(Schema<Torvik>& s);

    /// As anyone, but once he is dead a blow no longer turns him.
    void Kill(Vec2 pos) override;
    /// With the sword he wins the duel; without it he falls.
    void Kill(Character& other) override;
    void Die(std::string_view clip) override;
    void SadFace() override;
    void Joy() override;
    /// Sends him along his `points`, once.
    void FollowPoint() override;
    /// Sends him to celebrate beside that point of the level.
    void GoToChest(Vec2 point) { toPos_ = point; }

    void OnLoad() override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    const HazardTable& Hazards() const override { return kHeroHazards; }

    /// The variant of a clip that shows the sword, when he has it.
    std::string Armed(std::string_view clip) const;
    std::string_view VictoryClip() const { return isCarryingSword ? "win_sword_back" : "win"; }
    void Stop(std::string_view clip, bool loop);
    void DropTarget();

    // Getting about: torvik.cpp.
    void Follow();
    void WalkToChest();
    /// Tells whether he is in the air or has just landed.
    bool TrackFall();
    /// False when the frame ends with the target given up, before the stuck test samples his place.
    bool Pursue();
    void LookAround();
    Sequence DoKillOther(Ref<Character> other, std::string lastAnim);

    // What he touches: torvik_contacts.cpp.
    void MeetGoal(const Collision& collision);
    void MeetCoin(Object& coin);
    void MeetChest(TreasureChest& chest);
    void MeetBombChest(TreasureChest& chest);
    void MeetPrincess(Princess& princess);
    void MeetSword(const Collision& collision);
    void OpenChest();
    void CutWall(Object& wall, std::string_view clip);
    Sequence DoDestroyWall(Ref<Object> wall);
    Sequence DeactiveSword(Ref<Object> sword);

    bool isFalling_ = false;
    bool followPoint_ = false;
    std::optional<Vec2> toPos_;
};

}  // namespace bw
