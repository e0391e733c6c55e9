#include <algorithm>
#include "engine/physics/collider.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// A point that has to be covered.
class Level25_CheckPoint : public Component {
public:
    bool isIn = false;

    void In() { isIn = true; }
    void Out() { isIn = false; }
};
BW_COMPONENT(Level25_CheckPoint);

/// The trigger on the dragged thing that covers the points.
class Level25_Sun : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        if (const auto point = PointOn(other)) point->In();
    }

    void OnTriggerExit(Collider& other) override {
        if (const auto point = PointOn(other)) point->Out();
    }

private:
    static Ref<Level25_CheckPoint> PointOn(Collider& other) {
        const Ref<Level25_CheckPoint> point = other.GetComponent<Level25_CheckPoint>();
        if (!point) Log("Err");  // Something else in the scene crossed it.
        return point;
    }
};
BW_COMPONENT(Level25_Sun);

/// Lay one thing over all the points, or put it in the box.
class Level25 : public StoryLevel {
public:
    Ref<Object> item;
    Ref<Object> minXY, maxXY;
    List<Ref<Level25_CheckPoint>> cp1;

    Level25() : StoryLevel({.win = Settles::Nothing, .actsLose = false}) {}

    static void Describe(Schema<Level25>& s) {
        DescribeWithLead(s);
        s.Required("item", &Level25::item);
        s.Required("minXY", &Level25::minXY);
        s.Required("maxXY", &Level25::maxXY);
        s.Required("cp1", &Level25::cp1);
    }

    void Check() override {
        const bool covered = std::ranges::all_of(cp1, [](const auto& point) { return point->isIn; });
        if (covered || IsBetween(item->Position(), *minXY, *maxXY)) Win();
    }
};
BW_COMPONENT(Level25);

/// Stays wherever it is dropped.
class item25 : public StoryDragItem<Level25> {
public:
    void Start() override {}

private:
    void OnDrop() override {
        if (CanPlay()) levelScript->Check();
    }
};
BW_COMPONENT(item25);

}  // namespace bw
