#include "engine/gameplay.h"

namespace bw {

/// Deals objects over slots at the start, so that a retry cannot be played from memory.
class NV_RandomPosition : public Component {
public:
    List<Ref<Object>> listPos;
    List<Ref<Object>> listObject;

    static void Describe(Schema<NV_RandomPosition>& s) {
        s.Required("listPos", &NV_RandomPosition::listPos);
        s.Required("listObject", &NV_RandomPosition::listObject);
    }

    void OnLoad() override {
        if (listPos.Count() < listObject.Count()) throw Fault("every object needs a slot");
    }

    void Start() override {
        // The places are noted first, so the objects may be their own slots.
        List<Vec2> free;
        for (const Ref<Object>& slot : listPos) free.push_back(slot->Position());
        for (const Ref<Object>& object : listObject) {
            const int drawn = Random().Range(0, free.Count());
            object->SetPosition(free[drawn]);
            free.RemoveAt(drawn);
        }
    }
};
BW_COMPONENT(NV_RandomPosition);

}  // namespace bw
