/*
 * Builds the scenes and levels, with the prefabs they lead to, and hands each tree to a visitor.
 * The components command uses that walk to count how many scenes and levels hold each component
 * type.
 */
#include "driver/inventory.h"

#include <map>
#include <set>

#include "driver/commands.h"
#include "engine/content/prefab.h"
#include "engine/engine.h"
#include "engine/scene/schema.h"

namespace bw {

void VisitShippedContent(Content& content, const std::function<void(const std::string&, Object&)>& visit,
                         const std::function<void(const std::string&)>& refuse) {
    platform::SimulatedDevices devices;
    const Engine engine(content, devices.View(), 1);
    for (const char* folder : {"scenes", "levels"}) {
        for (const std::string& path : content.Files(folder, ".yaml")) {
            // Forgotten before each path, so that the templates known afterwards are those this
            // path led to.
            for (const std::string& known : content.KnownTemplates()) content.Forget(known);
            std::set<std::string> built;
            // Reading a prefab field makes its template known, so building goes on until none is new.
            for (std::vector<std::string> waiting{path}; !waiting.empty();) {
                // Noted before the attempt, so that a template that does not load is not tried
                // again and the loop can end.
                built.insert(waiting.back());
                try {
                    Object& tree = *InstantiateHidden(waiting.back());
                    visit(path, tree);
                    World::Current().Discard(tree);
                } catch (const ContentError& error) {
                    refuse(error.what());
                }
                waiting = content.KnownTemplates();
                std::erase_if(waiting, [&](const std::string& known) { return built.contains(known); });
            }
        }
    }
}

int ComponentsCommand(const ToolContext& context) {
    std::map<const ComponentType*, std::set<std::string>> holders;
    const auto count = [&](const std::string& path, Object& tree) {
        // The trees are built hidden, so hidden objects have to be included.
        for (const Ref<Component>& component : tree.GetComponentsInChildren<Component>(Hidden::Include)) {
            // A set of paths: a level that holds the same component ten times counts once.
            holders[&component->Type()].insert(path);
        }
    };
    VisitShippedContent(context.content, count,
                        [](const std::string& message) { throw ContentError(message); });
    // Goes through the registered types, not the holders, so that a type found nowhere is printed
    // with 0.
    for (const ComponentType* type : ComponentTypes())
        fmt::print("{}\t{}\n", type->name, holders[type].size());
    return kExitFine;
}

}  // namespace bw
