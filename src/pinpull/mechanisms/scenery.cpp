#include "frame/flow/controller.h"

namespace bw {
namespace {

/// Stands in for one of the game's ornaments, chosen by the object's name.
class Deco : public Component {
public:
    void Start() override {
        const struct {
            const char* name;
            Prefab Controller::*prefab;
            float drop;
        } kinds[] = {{"Skull", &Controller::skullPrefab, 0.04f},
                     {"Deco_Candle", &Controller::candlePrefab, 0.11f},
                     {"CandleCeiling", &Controller::candlePrefab2, 0}};
        for (const auto& kind : kinds) {
            if (Owner().name.find(kind.name) == std::string::npos) continue;
            Owner().SetActive(false);
            const Ref<Object> ornament = ((*Controller::Instance).*kind.prefab).Instantiate(Owner().Parent());
            ornament->SetLocalPosition(Owner().LocalPosition() - Vec2(0, kind.drop));
            return;
        }
    }
};

/// Marks what can be stood on. The contact rules go by the tag.
class Ground : public Component {};

}  // namespace

BW_COMPONENT(Deco);
BW_COMPONENT(Ground);

}  // namespace bw
