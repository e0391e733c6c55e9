#include <algorithm>
#include <string>

#include "frame/economy/coin_manager.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/input/keypad.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player types into a display and confirms; after a wrong answer he may correct it.
class N5 : public LevelHost {
public:
    Ref<TextDrawable> textField;
    std::string answer;

    N5() : LevelHost({.loseEndsGame = false}) {}

    static void Describe(Schema<N5>& s) {
        s.Inherit<LevelHost>();
        s.Required("textField", &N5::textField);
        s.Optional("answer", &N5::answer);
        s.Method("Check", &N5::Check);
    }

    void Check() { Judge(textField->text == answer); }

private:
    void OnLose() override { WrongEffect::On(); }
};
BW_COMPONENT(N5);

/// Types its number.
class N5_Number : public TapItem {
public:
    Ref<TextDrawable> textField;
    std::string number;

    static void Describe(Schema<N5_Number>& s) {
        s.Inherit<TapItem>();
        s.Required("textField", &N5_Number::textField);
        s.Required("number", &N5_Number::number);
    }

private:
    void OnTap() override { TypeKey(*textField, number, {"0", "Enter"}); }
};
BW_COMPONENT(N5_Number);

/// Empties the display.
class N5_ClearButton : public TapItem {
public:
    Ref<TextDrawable> textField;

    static void Describe(Schema<N5_ClearButton>& s) {
        s.Inherit<TapItem>();
        s.Required("textField", &N5_ClearButton::textField);
    }

private:
    void OnTap() override { textField->text.clear(); }
};
BW_COMPONENT(N5_ClearButton);

/// Hands the display in.
class N5_OK : public HostedTapItem<N5, HostNeed::Optional> {
    void OnTap() override {
        if (!levelS) return LogError("N5_OK: levelS null");
        levelS->Check();
    }
};
BW_COMPONENT(N5_OK);

/// Makes the answer depend on the player's own coins. Numbers of one digit do not count.
class N7_EdiitAns : public Component {
public:
    Ref<N5> levelS;

    static void Describe(Schema<N7_EdiitAns>& s) { s.Required("levelS", &N7_EdiitAns::levelS); }

    void Start() override {
        constexpr int kLargestKey = 9;
        const int level = GameManager::instance->levelNow;
        const int coins = CoinManager::Instance->GetCoin();
        int sum = std::max(level, kLargestKey) + std::max(coins, kLargestKey);
        if (level <= kLargestKey && coins <= kLargestKey) sum = kLargestKey;
        levelS->answer = std::to_string(sum);
    }
};
BW_COMPONENT(N7_EdiitAns);

}  // namespace bw
