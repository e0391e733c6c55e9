#include <numeric>

#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player makes four picks, the same one again if he likes, that must add up to a target.
class N8 : public LevelHost {
public:
    static constexpr int kPicks = 4;

    List<int> listAns;
    int Ans = 0;

    N8() : LevelHost({.winEndsGame = false, .loseEndsGame = false, .retries = true}) {}

    static void Describe(Schema<N8>& s) {
        s.Inherit<LevelHost>();
        s.Required("Ans", &N8::Ans);
        s.Optional("winObject", &N8::rightChoice);
        s.Method("Check", &N8::Check);
    }

    /// Records a pick and gives its number, from 1; -1 while the play gate is closed.
    int Get(int t) {
        if (!CanPlay()) return -1;
        listAns.push_back(t);
        if (listAns.Count() == kPicks) Check();
        return listAns.Count();
    }

    void Check() {
        if (CanPlay()) Judge(std::accumulate(listAns.begin(), listAns.end(), 0) == Ans);
    }
};
BW_COMPONENT(N8);

/// Adds its value, and shows its own marker for that pick's number.
class N8_Button : public HostedTapItem<N8, HostNeed::Optional> {
public:
    int value = 0;
    Ref<Object> g1, g2, g3, g4;

    static void Describe(Schema<N8_Button>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("value", &N8_Button::value);
        s.Required("g1", &N8_Button::g1);
        s.Required("g2", &N8_Button::g2);
        s.Required("g3", &N8_Button::g3);
        s.Required("g4", &N8_Button::g4);
    }

    void OnCreate() override {
        for (const Ref<Object>& marker : Markers()) marker->SetActive(false);
    }

private:
    List<Ref<Object>> Markers() const { return {g1, g2, g3, g4}; }

    void OnTap() override {
        if (!levelS) return LogWarning("N8_Button: level script null");
        const int pick = levelS->Get(value);
        Log("N*_BUTTON {}: {}", value, pick);
        if (pick >= 1 && pick <= N8::kPicks) Markers()[pick - 1]->SetActive(true);
    }
};
BW_COMPONENT(N8_Button);

}  // namespace bw
