#include "engine/render/text_drawable.h"
#include "iqkit/teaser.h"

namespace bw {

/// Collects numbers from the level's controls. Written one after another they must spell `ans`: 1, 23 and 4
/// make "1234".
class NumberSpeller : public LevelHost {
public:
    List<int> listN;
    std::string ans;
    Ref<TextDrawable> display;  ///< Optional; shows what has been spelt.

    static void Describe(Schema<NumberSpeller>& s) {
        s.Inherit<LevelHost>();
        s.Required("ans", &NumberSpeller::ans);
        s.Optional("display", &NumberSpeller::display);
        s.Method("Get", &NumberSpeller::Enter);
        s.Method("Check", &NumberSpeller::Check);
    }

    /// Gives the number of entries so far.
    virtual int Get(int val) {
        listN.push_back(val);
        if (display) display->text = Spelt();
        return listN.Count();
    }

    void Check() { Judge(Spelt() == ans); }

protected:
    NumberSpeller() : LevelHost({.startWait = 0}) {}

private:
    void Enter(int val) { Get(val); }

    std::string Spelt() const {
        std::string digits;
        for (const int number : listN) digits += std::to_string(number);
        return digits;
    }
};

/// The player picks one number, which is judged at once.
class NV76 : public NumberSpeller {
public:
    int Get(int val) override {
        const int count = NumberSpeller::Get(val);
        Check();
        return count;
    }
};
BW_COMPONENT(NV76);

/// The player picks several numbers, and then asks for the verdict.
class NV77 : public NumberSpeller {};
BW_COMPONENT(NV77);

/// Marks a control that gives an NV76 its number.
class NV76_GetItem : public Component {};
BW_COMPONENT(NV76_GetItem);

/// Marks a control that gives an NV77 a number.
class NV77_Item : public Component {};
BW_COMPONENT(NV77_Item);

}  // namespace bw
