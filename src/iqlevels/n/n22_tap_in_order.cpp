#include <algorithm>
#include <string>

#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/order/order_record.h"
#include "iqkit/teaser.h"

namespace bw {

class N22_Button;

/// The player taps things in an order whose values spell the answer. Unless `is76` is set, the things are
/// dealt into three columns, and an animal's value is the number of its column.
class N22 : public LevelHost {
public:
    List<Ref<N22_Button>> listButton;
    List<Ref<Object>> listPos;     ///< Six slots without children: the upper row, then the lower.
    List<Ref<Object>> listNumber;  ///< Hidden markers, one for each pick.
    std::string ans;
    bool is76 = false;  ///< The things stay where they are, and each value can be picked once.

    N22() : LevelHost({.startWait = 0, .loseEndsGame = false}) {}
    static void Describe(Schema<N22>& s);

    void OnLoad() override;
    void StartLevel() override;

    /// Records a pick and gives its number, from 1; -1 when it does not count.
    int Get(int val);
    /// Marks the pick of that number, and judges if it is the last.
    void SetPos(int val, Vec2 pos);
    void Check();

private:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 2;

    void Deal();

    List<int> listN_;
};

/// A tap picks it.
class N22_Button : public HostedTapItem<N22, HostNeed::Optional> {
public:
    bool isAnimal = false;
    int value = 0;
    /// Where the marker of each pick goes. Later picks use the last of these, or else its own position, so
    /// that a button with fewer places than the answer has digits still has every pick marked and judged.
    List<Ref<Object>> listPosChild;

    static void Describe(Schema<N22_Button>& s) {
        s.Inherit<HostedTapItem>();
        s.Optional("isAnimal", &N22_Button::isAnimal);
        s.Optional("value", &N22_Button::value);
        s.Optional("listPosChild", &N22_Button::listPosChild);
    }

private:
    void OnTap() override {
        if (!levelS) return LogError("N22_Button: levlS null");
        const int pick = levelS->Get(value);
        if (pick == -1) return;
        const int place = std::min(pick, listPosChild.Count()) - 1;
        levelS->SetPos(pick, place < 0 ? Position() : listPosChild[place]->Position());
    }
};
BW_COMPONENT(N22_Button);

BW_COMPONENT(N22);

void N22::Describe(Schema<N22>& s) {
    s.Inherit<LevelHost>();
    s.Optional("listButton", &N22::listButton);
    s.Optional("listPos", &N22::listPos);
    s.Required("listNumber", &N22::listNumber);
    s.Required("ans", &N22::ans);
    s.Optional("is76", &N22::is76);
    s.Method("Check", &N22::Check);
}

void N22::OnLoad() {
    if (is76) return;
    if (listPos.Count() != kColumns * kRows || listButton.Count() > listPos.Count())
        throw Fault("N22 deals up to six buttons into six slots");
    if (std::ranges::count_if(listButton, [](const auto& button) { return button->isAnimal; }) > kColumns)
        throw Fault("N22 deals at most three animals");
}

void N22::StartLevel() {
    if (!is76) Deal();
    LevelHost::StartLevel();
}

void N22::Deal() {
    List<int> freeSlots{0, 1, 2, 3, 4, 5};
    List<int> freeColumns{0, 1, 2};
    const auto place = [&](N22_Button& button, int slot) {
        freeSlots.Remove(slot);
        button.Owner().SetParent(listPos[slot]);
        button.Owner().SetLocalPosition({});
    };
    for (const Ref<N22_Button>& button : listButton) {
        if (!button->isAnimal) continue;
        const int column = Random().Pick(freeColumns);
        freeColumns.Remove(column);
        place(*button, column + kColumns * Random().Range(0, kRows));
        button->value = column + 1;
    }
    for (const Ref<N22_Button>& button : listButton) {
        if (!button->isAnimal) place(*button, freeSlots.back());
    }
}

int N22::Get(int val) {
    if (is76 && listN_.Contains(val)) return -1;
    listN_.push_back(val);
    return listN_.Count();
}

void N22::SetPos(int val, Vec2 pos) {
    if (!PlaceOrderMark(listNumber, val - 1, pos)) LogError("N22: List number out of range: {}", val);
    // Only the pick that makes the answer's length is judged: after a wrong answer the level waits for a
    // retry.
    if (listN_.Count() == std::ssize(ans)) Check();
}

void N22::Check() {
    std::string spelled;
    for (const int value : listN_) spelled += std::to_string(value);
    Judge(spelled == ans);
}

}  // namespace bw
