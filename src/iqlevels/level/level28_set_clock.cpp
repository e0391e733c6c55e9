#include "engine/device/date_time.h"
#include "engine/render/text_drawable.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// A clock's face, which begins at 00:00.
class ClockFace : public Component {
public:
    Ref<TextDrawable> text;
    int firstP = 0;   ///< Hours, 0 to 23.
    int secondP = 0;  ///< Minutes, 0 to 59.

    static void Describe(Schema<ClockFace>& s) { s.Required("text", &ClockFace::text); }
    void Start() override { Set(); }
    virtual void Set() { text->text = TwoDigits(firstP) + ":" + TwoDigits(secondP); }
    static std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
};

/// The clock in the scene, whose time is the answer.
class smallItem28 : public ClockFace {
public:
    static void Describe(Schema<smallItem28>& s) {
        s.Inherit<ClockFace>();
        s.Method("SetElement", &smallItem28::SetElement);
    }

    void SetElement(int hours, int minutes) {
        firstP = hours;
        secondP = minutes;
        Set();
    }

    int GetHour() const { return firstP; }
    int GetMinute() const { return secondP; }
};
BW_COMPONENT(smallItem28);

/// The large clock that sets the small one. Its elements 1 to 4 are the digits from the left.
class timeElement28 : public ClockFace {
public:
    Ref<smallItem28> item;

    static void Describe(Schema<timeElement28>& s) {
        s.Inherit<ClockFace>();
        s.Required("item", &timeElement28::item);
        s.Method("Add", &timeElement28::Add);
        s.Method("Sub", &timeElement28::Sub);
        s.Method("addFirstP", &timeElement28::addFirstP);
        s.Method("addSecondP", &timeElement28::addSecondP);
    }

    void Set() override {
        ClockFace::Set();
        UpdateValue();
    }

    void UpdateValue() { item->SetElement(firstP, secondP); }
    void Add(int element) { IsHours(element) ? addFirstP(Step(element)) : addSecondP(Step(element)); }

    /// Neither wraps nor borrows: a step below zero is not taken.
    void Sub(int element) {
        int& value = IsHours(element) ? firstP : secondP;
        if (value >= Step(element)) value -= Step(element);
        Set();
    }

    /// Out of range the hours become 0.
    void addFirstP(int hours) {
        firstP += hours;
        if (firstP < 0 || firstP >= kHours) firstP = 0;
        Set();
    }

    /// Out of range the minutes become 0; past 59 the next hour begins.
    void addSecondP(int minutes) {
        secondP = std::max(secondP + minutes, 0);
        if (secondP < kMinutes) return Set();
        secondP = 0;
        addFirstP(1);
    }

private:
    static constexpr int kHours = 24;
    static constexpr int kMinutes = 60;

    static bool IsHours(int element) { return element <= 2; }
    static int Step(int element) {
        return element == 1 || element == 3 ? 10 : element == 2 || element == 4 ? 1 : 0;
    }
};
BW_COMPONENT(timeElement28);

/// The plus or the minus of one digit.
class Buton28 : public TapItem {
public:
    Ref<timeElement28> time;
    int element = 1;
    bool add = false;

    static void Describe(Schema<Buton28>& s) {
        s.Inherit<TapItem>();
        s.Required("time", &Buton28::time);
        s.Required("element", &Buton28::element);
        s.Optional("add", &Buton28::add);
    }

private:
    bool AcceptsPress() const override { return true; }
    void OnTap() override { add ? time->Add(element) : time->Sub(element); }
};
BW_COMPONENT(Buton28);

/// Puts the large clock away.
class TurnOffBigButton28 : public TapItem {
public:
    Ref<timeElement28> ButtonOff;

    static void Describe(Schema<TurnOffBigButton28>& s) {
        s.Inherit<TapItem>();
        s.Required("ButtonOff", &TurnOffBigButton28::ButtonOff);
    }

private:
    bool AcceptsPress() const override { return ButtonOff->Owner().IsActive(); }

    void OnTap() override {
        ButtonOff->UpdateValue();
        ButtonOff->Owner().SetActive(false);
    }
};
BW_COMPONENT(TurnOffBigButton28);

/// Set the clock to the device's own time.
class Level28 : public StoryLevel {
public:
    Ref<smallItem28> item;

    Level28() : StoryLevel({.win = Settles::Play, .actsLose = false, .loss = Settles::Play}) {}

    static void Describe(Schema<Level28>& s) {
        DescribeWithLead(s);
        s.Required("item", &Level28::item);
    }

    void Check() override {
        const DateTime now = DateTime::Now();
        Judge(now.Hour() == item->GetHour() && now.Minute() == item->GetMinute());
    }
};
BW_COMPONENT(Level28);

class buttonSubmit28 : public SubmitItem<Level28> {};
BW_COMPONENT(buttonSubmit28);

}  // namespace bw
