// The engine's free functions: each is a view of the current world.

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace bw {

void WriteLog(LogLevel level, std::string_view line) {
    // Without a sink the line is dropped.
    if (const LogSink& log = World::Current().log) log(level, line);
}

RandomStream& Random() {
    return World::Current().random;
}
RandomStream& CosmeticRandom() {
    // Draws from this stream do not shift the sequence that `Random` hands out.
    return World::Current().cosmeticRandom;
}
Content& GameContent() {
    return World::Current().content;
}
Object& SceneRoot() {
    return World::Current().Root();
}

float Time::Delta() {
    return World::Current().clock.delta;
}
double Time::Now() {
    return World::Current().clock.now;
}
double Time::RealNow() {
    // Worked out from the tick count, so the time scale has no part in it. At 60 ticks a second,
    // 90 ticks would give 1.5.
    return static_cast<double>(TickCount()) / kTicksPerSecond;
}
int64_t Time::TickCount() {
    return World::Current().clock.ticks;
}
float Time::Scale() {
    return World::Current().clock.scale;
}
void Time::SetScale(float scale) {
    // A negative scale and NaN both fail the comparison and become 0, so the stored scale is never
    // below zero.
    World::Current().clock.scale = scale > 0 ? scale : 0;
}

void Destroy(Object* object) {
    // Takes the delayed route with no delay, which also makes null harmless here.
    DestroyAfter(object, 0);
}

void DestroyAfter(Object* object, float seconds) {
    if (object) World::Current().Doom(*object, seconds);
}

void Destroy(Component* component) {
    if (component) World::Current().Doom(*component);
}

void KeepAcrossScenes(Object& object) {
    World::Current().Keep(object);
}

void Scenes::Prepare(std::string_view name) {
    World::Current().PrepareScene(name);
}
void Scenes::Activate() {
    World::Current().RequestSceneSwap();
}
const std::string& Scenes::Current() {
    return World::Current().SceneName();
}

System* FindSystem(const std::type_info& type) {
    // Comparing addresses is enough within one program, and this is called from the innermost loops.
    for (const auto& [info, system] : World::Current().systems) {
        if (info == &type) return system.get();
    }
    return nullptr;
}

// The world's list takes ownership of `system`. Nothing checks for an earlier entry of the same
// type, and `FindSystem` returns the first match, so a second one would never be found.
System& AdoptSystem(const std::type_info& type, System* system) {
    return *World::Current().systems.emplace_back(&type, system).second;
}

}  // namespace bw
