/*
 * Runs the one current world: its clock, the tick, scene changes and the end of objects. Tick
 * leads the phases in a fixed order, and they share queues that callbacks may extend while these
 * are being walked. Destruction is deferred: Doom queues, and RunDestruction first retires
 * components and then frees them. SwapScene uses the same path to clear the old scene before the
 * prepared one moves in.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <bit>

#include "engine/content/prefab.h"
#include "engine/core/time.h"
#include "engine/scene/world_local.h"

namespace bw {
namespace {

World* currentWorld = nullptr;
uint64_t worldsMade = 0;

/// Keeps the cosmetic stream apart from the rules' stream of any seed that a person would type.
constexpr uint64_t kCosmeticSalt = 0x5bd1e995c6a4a793;

/// FNV-1a.
struct Digest {
    uint64_t value = 0xcbf29ce484222325;

    void Add(uint64_t number) { value = (value ^ number) * 0x100000001b3; }
    // Hashes the bit pattern, so 0 and -0 count as different.
    void AddFloat(float number) { Add(std::bit_cast<uint32_t>(number)); }
};

}  // namespace

uint64_t WorldSerial() {
    return worldsMade;
}

World::World(Content& content, uint64_t seed, LogSink log)
    : content(content),
      log(std::move(log)),
      random(seed),
      cosmeticRandom(seed ^ kCosmeticSalt),
      root_(new Object()) {
    if (currentWorld) throw Fault("there is already a world");
    currentWorld = this;
    ++worldsMade;
    root_->active_ = root_->shown_ = true;
}

World::~World() {
    // A farewell callback may create new objects at the top, so this repeats until none is left.
    while (root_->ChildCount() > 0) {
        for (const Ref<Object>& object : root_->Children()) Doom(*object, 0);
        RunDestruction();
    }
    while (!systems.empty()) {
        // Systems go from the back of the list, each taken off it before its destructor runs. The
        // world is still current meanwhile, so they can reach it.
        const std::unique_ptr<System> last = std::move(systems.back().second);
        systems.pop_back();
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw Fault("there is no world");
    return *currentWorld;
}

void World::Tick() {
    ++clock.ticks;
    clock.delta = Time::kRealDelta * clock.scale;
    clock.now += clock.delta;

    RunSystems(&System::BeginTick);
    RunStarts();
    RunPhysics();
    updates_.Run(&Component::Update);
    scheduler.Resume(Scheduler::Phase::Update);
    scheduler.RunDueCalls();
    RunStarts();  // What has just appeared is set up before it is first drawn.
    RunSystems(&System::Animate);
    lateUpdates_.Run(&Component::LateUpdate);
    scheduler.Resume(Scheduler::Phase::EndOfFrame);
    RunDestruction();
    // The flag is cleared before the swap, so a request raised during it stays for the next tick.
    if (std::exchange(swapRequested_, false)) SwapScene();
    RunSystems(&System::EndTick);
}

void World::RunSystems(void (System::*phase)()) {
    // A system may be adopted during a phase, so the loop goes by index and reads the size anew.
    for (size_t i = 0; i < systems.size(); ++i) Guarded(nullptr, [&] { (*systems[i].second.*phase)(); });
}

void World::RunStarts() {
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i];
        // Enlist adds an unstarted component on each call, so one may be listed twice; it may also
        // have been destroyed or disabled since.
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        Guarded(component, [&] { component->Start(); });
    }
    // Components enlisted by a Start callback were reached by the loop above, so nothing waiting
    // is lost here.
    pendingStarts_.clear();
}

void World::RunPhysics() {
    // Fixed updates and physics see the fixed step as the delta; the tick's own is put back
    // afterwards. If 2.5 steps have built up, two run and half a step carries over.
    const float tickDelta = std::exchange(clock.delta, Time::kPhysicsStep);
    clock.unsimulated += tickDelta;
    while (clock.unsimulated >= Time::kPhysicsStep) {
        clock.unsimulated -= Time::kPhysicsStep;
        fixedUpdates_.Run(&Component::FixedUpdate);
        RunSystems(&System::StepPhysics);
        scheduler.Resume(Scheduler::Phase::PhysicsStep);
    }
    clock.delta = tickDelta;
}

void World::Enlist(Component& component) {
    if (!component.started_) pendingStarts_.emplace_back(component);
    for (UpdateList* list : {&updates_, &lateUpdates_, &fixedUpdates_}) list->Add(component);
}

void World::Delist(Component& component) {
    for (UpdateList* list : {&updates_, &lateUpdates_, &fixedUpdates_}) list->Remove(component);
}

void World::Doom(Object& object, float delay) {
    if (delay > 0) {
        // Due in game time, so the wait stretches or shrinks with the clock's scale.
        timedDooms_.push_back({object, clock.now + delay});
    } else if (!std::exchange(object.doomed_, true)) {
        doomedObjects_.emplace_back(object);
    }
}

void World::Doom(Component& component) {
    doomedComponents_.emplace_back(component);
}

void World::Discard(Object& object) {
    // Detach hands over ownership and the result is dropped, so the tree is freed at once instead
    // of at the end of the tick.
    object.Detach();
}

void World::Retire(Component& component) {
    // A component can be doomed by itself and again through its object; it is retired once.
    if (std::exchange(component.dying_, true)) return;
    component.StopSequences();
    component.Refresh();
    if (component.created_) Guarded(&component, [&] { component.OnDestroy(); });
}

// Everything doomed hears of it before anything is freed, so farewell callbacks can still reach one another.
void World::RunDestruction() {
    std::erase_if(timedDooms_, [&](const TimedDoom& doom) {
        // Doom with no delay sets the doomed flag, so the next line drops the entry. Objects
        // already gone or doomed in another way are dropped too.
        if (doom.object && doom.due <= clock.now) Doom(*doom.object, 0);
        return !doom.object || doom.object->doomed_;
    });
    // Callbacks may doom more while this runs, so both queues are walked by index until neither
    // has anything left. Components go first whenever some are waiting.
    for (size_t objectsDone = 0, componentsDone = 0;
         objectsDone < doomedObjects_.size() || componentsDone < doomedComponents_.size();) {
        if (componentsDone < doomedComponents_.size()) {
            if (Component* component = doomedComponents_[componentsDone++]) Retire(*component);
        } else if (Object* object = doomedObjects_[objectsDone++]) {
            // Must precede RefreshShown, and keeps farewell callbacks from showing the object
            // again.
            object->dying_ = true;
            object->RefreshShown();
            for (const Ref<Component>& component :
                 object->GetComponentsInChildren<Component>(Hidden::Include)) {
                Retire(*component);
            }
        }
    }
    scheduler.Sweep();
    // Components are freed before objects, while their owners still exist. The queue holds Refs,
    // so one listed twice reads as empty the second time.
    for (const Ref<Component>& doomed : std::exchange(doomedComponents_, {})) {
        if (Component* component = doomed) {
            std::erase_if(component->owner_->components_,
                          [&](const auto& own) { return own.get() == component; });
        }
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
        // An object freed along with a doomed ancestor reads as empty here.
        if (object) object->Detach();
    }
}

void World::Keep(Object& object) {
    // SwapScene checks the kept flag just on the root's children, so the object has to be one of
    // them.
    object.SetParent(nullptr);
    object.keptAcrossScenes_ = true;
}

void World::PrepareScene(std::string_view name) {
    // Built before the earlier prepared scene is discarded, so a broken file leaves that one in
    // place.
    const Ref<Object> scene = InstantiateHidden(fmt::format("scenes/{}.yaml", name));
    if (preparedScene_) Discard(*preparedScene_);
    preparedScene_ = scene;
    scene->name = name;
    // The prepared root waits at the top of the world, and without the flag the swap would doom it
    // with the old scene.
    Keep(*scene);
}

void World::LoadScene(std::string_view name) {
    PrepareScene(name);
    SwapScene();
}

void World::SwapScene() {
    if (!preparedScene_) return;
    for (const Ref<Object>& object : root_->Children()) {
        if (!object->keptAcrossScenes_) Doom(*object, 0);
    }
    RunDestruction();

    sceneName_ = preparedScene_->name;
    List<Ref<Component>> arrivals;
    for (const Ref<Object>& object : preparedScene_->Children()) {
        object->MoveUnder(nullptr);
        object->PoseChanged();
        // Arrivals are collected while the objects move and refreshed after the loop, so a create
        // callback already finds the whole scene in place.
        object->MarkShown(arrivals);
    }
    // Its children have moved out, so just the empty root goes. The Ref then reads as empty, and
    // another swap does nothing until a scene is prepared.
    Discard(*preparedScene_);
    for (const Ref<Component>& component : arrivals) component->Refresh();
    RunStarts();
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    for (const Ref<Component>& component : root_->GetComponentsInChildren<Component>()) {
        if (component->live_) Guarded(component, [&] { call(*component); });
    }
}

void World::CountFault(std::string description) {
    ++faultCount_;
    lastFault_ = std::move(description);
    LogError("engine fault: {}", lastFault_);
}

uint64_t World::StateHash() const {
    Digest digest;
    digest.Add(clock.ticks);
    digest.Add(random.State());
    root_->Visit([&](const Object& object) {
        for (const char letter : object.name) digest.Add(letter);
        digest.Add(object.active_);
        digest.Add(object.layer_);
        // The child count tells shapes apart that are visited in the same order: a chain A, B, C
        // gives 1, 1, 0, while A with children B and C gives 2, 0, 0.
        digest.Add(object.children_.size());
        for (const float number :
             {object.position_.x, object.position_.y, object.angle_, object.scale_.x, object.scale_.y}) {
            digest.AddFloat(number);
        }
    });
    return digest.value;
}

}  // namespace bw
