#include "pinpull/pools/spawner.h"

#include "engine/render/pictures_ahead.h"
#include "engine/scene/restore.h"

namespace bw {
namespace {

constexpr float kInitDelay = 0.1f;
constexpr int kFramesPerInstance = 4;

/// Marks an object that holds pools.
class SpawnerMisc : public Component {};

}  // namespace

BW_COMPONENT(SpawnerMisc);

namespace {

/// A pool made ahead of play; more than this would hold the start up for long.
constexpr int kMostInstances = 1000;

}  // namespace

void Spawner::Describe(Schema<Spawner>& s) {
    s.Required("templates", &Spawner::templates).MinCount(1);
    s.Required("defaultCounts", &Spawner::defaultCounts);
    s.Method("Init", &Spawner::Init);
}

void Spawner::OnLoad() {
    if (defaultCounts.Count() != templates.Count()) throw Fault("every template needs one default count");
    for (const int count : defaultCounts) {
        if (count < 0 || count > kMostInstances)
            throw Fault(fmt::format("defaultCounts: {} is not a count from 0 to {}", count, kMostInstances));
    }
}

void Spawner::Start() {
    CallLater("Init", kInitDelay);
}

void Spawner::Init() {
    StartSequence(DoInit());
}

Sequence Spawner::DoInit() {
    for (int type = 0; type < templates.Count(); ++type) {
        while (StockOf(type).instances.Count() < defaultCounts[type]) {
            Grow(StockOf(type));
            for (int frame = 0; frame < kFramesPerInstance; ++frame) co_await NextFrame();
        }
    }
}

Spawner::Stock& Spawner::StockOf(int type) {
    const Prefab& prefab = TemplateOf(type);
    if (type >= stack_.Count()) stack_.resize(static_cast<size_t>(type) + 1);
    Stock& stock = stack_[type];
    if (!stock.original) {
        stock.original = InstantiateHidden(prefab.path, &Owner());
        // Its pictures, before the first of its kind is shown.
        MakePicturesAhead(stock.original);
    }
    return stock;
}

Ref<Object> Spawner::Grow(Stock& stock) {
    return stock.instances.emplace_back(Copy(*stock.original, &Owner()));
}

Ref<Object> Spawner::Get(int type) {
    if (type == kAnyType) type = Random().Range(0, templates.Count());
    Stock& stock = StockOf(type);
    for (const Ref<Object>& instance : stock.instances) {
        if (instance->IsActive()) continue;
        Renew(*instance, type);
        return instance;
    }
    return Grow(stock);
}

void Spawner::Renew(Object& instance, int type) {
    // Delayed calls outlast hiding, and must not reach into the instance's next life.
    instance.Visit([](Object& part) {
        for (const auto& component : part.Components()) component->CancelCalls();
    });
    RestoreCopy(*StockOf(type).original, instance);
}

Ref<Object> Spawner::GetAt(int index, int type) {
    Stock& stock = StockOf(type);
    return index < stock.instances.Count() ? stock.instances[index] : Grow(stock);
}

void Spawner::ClearAll() {
    for (int type = 0; type < stack_.Count(); ++type) {
        // By index: hiding one thing may make the pool grow.
        for (int i = 0; i < stack_[type].instances.Count(); ++i) stack_[type].instances[i]->SetActive(false);
    }
}

}  // namespace bw
