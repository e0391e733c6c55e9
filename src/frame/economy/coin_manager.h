#pragma once

#include "engine/gameplay.h"

namespace bw {

class Text;

/// A counter of coins or gems on a screen. It shows the balance whenever it appears, listed or not.
class CoinPanel : public Component {
public:
    Ref<Text> coinText;
    Ref<Object> coinTransform;  ///< The symbol, which pops when the number changes.
    bool persistant = false;    ///< Comes and goes with its screen; the wallet never shows or hides it.
    bool gems = false;

    static void Describe(Schema<CoinPanel>& s);
    void OnEnable() override;

    void UpdateCoin(const std::string& text);
    void Show();
    void Hide();
    void Active() { Owner().SetActive(true); }
    void Deactive() { Owner().SetActive(false); }

private:
    Sequence DoPop();
};

/// The wallet. Every change is saved at once; callers check the balance before they spend.
class CoinManager : public Component {
public:
    static inline Ref<CoinManager> Instance;
    /// As an index: every counter that is not persistent.
    static constexpr int kAll = -1;

    /// Filled at the start with the scene's counters, in tree order.
    List<Ref<CoinPanel>> coinPanels, gemPanels;

    void OnCreate() override { Instance = this; }
    void Start() override;

    int GetCoin() const;
    /// Negative to spend.
    void AddCoin(int amount);
    void UpdateCoin(int coin);
    int GetGem() const;
    void AddGem(int amount);
    void UpdateGem(int gem);

    /// Showing one counter hides the others.
    void Show(int index);
    void Hide(int index);
    void ShowGem(int index);
    void HideGem(int index);
    void UpdateText();
};

}  // namespace bw
