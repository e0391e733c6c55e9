/*
 * Saves the coin and gem balances through PrefInfo and mirrors them on the counters found at the
 * start. A change is added up, saved, and then pushed by `UpdateText` to both lists, so the
 * counters of coins and gems are refreshed together. A counter that is not shown takes the new
 * text without the pop, and reads the balance again when it is enabled. The index for showing and
 * hiding is a place in one list, where persistent counters hold places too.
 */
#include "frame/economy/coin_manager.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text.h"
#include "frame/save/pref_info.h"

namespace bw {
namespace {

constexpr float kPopStep = kPi / 10;
constexpr float kPopLift = 0.34f;

// Adds in 64 bits, so 2147483647 + 1 stays at 2147483647 instead of overflowing. Zero is no floor
// here: 10 and -30 give -20.
int SaturatedSum(int balance, int amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, Limits::min(), Limits::max()));
}

void HideCounters(const List<Ref<CoinPanel>>& panels, int index) {
    if (index != CoinManager::kAll) return panels[index]->Hide();
    for (const Ref<CoinPanel>& panel : panels) panel->Hide();
}

void ShowCounters(const List<Ref<CoinPanel>>& panels, int index) {
    if (index == CoinManager::kAll) {
        for (const Ref<CoinPanel>& panel : panels) panel->Show();
    } else {
        // Hiding comes first, since it covers the chosen counter as well; the other way round
        // nothing would stay visible.
        HideCounters(panels, CoinManager::kAll);
        panels[index]->Show();
    }
}

}  // namespace

BW_COMPONENT(CoinPanel);
BW_COMPONENT(CoinManager);

void CoinPanel::Describe(Schema<CoinPanel>& s) {
    s.Required("coinText", &CoinPanel::coinText);
    s.Required("coinTransform", &CoinPanel::coinTransform);
    s.Optional("persistant", &CoinPanel::persistant);
    s.Optional("gems", &CoinPanel::gems);
}

void CoinPanel::OnEnable() {
    coinText->text = std::to_string(gems ? PrefInfo::GetGem() : PrefInfo::GetCoin());
    // Undoes the scale that an unfinished pop may have left.
    coinTransform->SetLocalScale(1);
}

void CoinPanel::UpdateCoin(const std::string& text) {
    coinText->text = text;
    if (!Owner().IsShown()) return;
    // Two pops at once would both write the scale, so the running one ends before the next begins.
    StopSequences();
    StartSequence(DoPop());
}

// Steps from 45 to 135 degrees by 18 a frame, so the scale runs through about 1.23, 1.33, 1.33,
// 1.23 and 1.05. The sine never lands on 1 by itself, hence the last line.
Sequence CoinPanel::DoPop() {
    for (float angle = kPi / 4; angle < 3 * kPi / 4;) {
        angle += kPopStep;
        coinTransform->SetLocalScale(std::sin(angle) + kPopLift);
        co_await NextFrame();
    }
    coinTransform->SetLocalScale(1);
}

void CoinPanel::Show() {
    if (!persistant) Active();
}

void CoinPanel::Hide() {
    if (!persistant) Deactive();
}

void CoinManager::Start() {
    // Hidden counters must be listed too, because `Show` can only reach what is in the lists.
    for (const Ref<CoinPanel>& panel : FindComponents<CoinPanel>(Hidden::Include))
        (panel->gems ? gemPanels : coinPanels).push_back(panel);
    UpdateText();
}

int CoinManager::GetCoin() const {
    return PrefInfo::GetCoin();
}
void CoinManager::AddCoin(int amount) {
    UpdateCoin(SaturatedSum(GetCoin(), amount));
}
void CoinManager::UpdateCoin(int coin) {
    PrefInfo::SetCoin(coin);
    UpdateText();
}

int CoinManager::GetGem() const {
    return PrefInfo::GetGem();
}
void CoinManager::AddGem(int amount) {
    UpdateGem(SaturatedSum(GetGem(), amount));
}
void CoinManager::UpdateGem(int gem) {
    PrefInfo::SetGem(gem);
    UpdateText();
}

void CoinManager::Show(int index) {
    ShowCounters(coinPanels, index);
}
void CoinManager::Hide(int index) {
    HideCounters(coinPanels, index);
}
void CoinManager::ShowGem(int index) {
    ShowCounters(gemPanels, index);
}
void CoinManager::HideGem(int index) {
    HideCounters(gemPanels, index);
}

void CoinManager::UpdateText() {
    for (const Ref<CoinPanel>& panel : coinPanels) panel->UpdateCoin(std::to_string(GetCoin()));
    for (const Ref<CoinPanel>& panel : gemPanels) panel->UpdateCoin(std::to_string(GetGem()));
}

}  // namespace bw
