/*
 * Turns handler calls written in content into bindings, and runs them when an event is raised.
 * `Bind` does the costly work once: it parses the text, finds the target and converts the
 * arguments, checking their number and kinds. `Raise` relies on those checks and calls the
 * bindings first, then the listeners added by code. Copying a component carries its bindings over,
 * pointed at the copied tree.
 */
#include "engine/scene/event.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/parse.h"
#include "engine/scene/schema.h"

namespace bw {
namespace {

/// The pieces of "Object.Class.Method(arguments)", of which only the method is always there.
struct CallText {
    std::string_view object = "self";
    std::string_view className;
    std::string_view method;
    std::string_view arguments;
};

// "Menu.Door.Open(2)" gives the method "Open" and the argument "2". If Door is a component type,
// the class is "Door" and the object "Menu"; otherwise the object is "Menu.Door". In "Door.Open"
// the first part is taken as an object even if a type has that name, so a class needs an object
// before it, as in "self.Door.Open".
CallText ParseCall(const Node& node) {
    CallText call;
    std::string_view text = node.AsText();
    // The bracket is cut off before any dot is sought, so the dot of an argument such as 0.5 does
    // not count.
    if (const size_t open = text.find('('); open != std::string_view::npos) {
        if (!text.ends_with(')'))
            node.Fail(fmt::format("'{}' lacks its closing bracket (quote a call that holds a comma)", text));
        // For "Open(3)" the bracket is at 4 and the size is 7, which leaves 7 - 4 - 2 = 1
        // character.
        call.arguments = Trimmed(text.substr(open + 1, text.size() - open - 2));
        text = text.substr(0, open);
    }
    const size_t dot = text.rfind('.');
    // With no dot, `npos + 1` wraps to 0 and the whole text is the method.
    call.method = text.substr(dot + 1);
    if (dot == std::string_view::npos) return call;
    call.object = text.substr(0, dot);
    const size_t classDot = call.object.rfind('.');
    if (classDot != std::string_view::npos && FindComponentType(call.object.substr(classDot + 1))) {
        call.className = call.object.substr(classDot + 1);
        call.object = call.object.substr(0, classDot);
    }
    return call;
}

// The first component that fits wins, in the order they sit on the object. Naming the class is the
// way to reach a later one.
Component* FindCallee(const Object& object, const CallText& call) {
    for (const auto& component : object.Components()) {
        const ComponentType& type = component->Type();
        if ((call.className.empty() || type.name == call.className) && type.members.FindMethod(call.method)) {
            return component.get();
        }
    }
    return nullptr;
}

Argument ReadArgument(Node node, std::string_view text, ArgumentKind kind, const Decoder& decoder) {
    // `node` is a private copy, so the usual readers can work on one argument while the content's
    // node stays as it was.
    node.text = text;
    switch (kind) {
        case ArgumentKind::Bool: return node.AsBool();
        case ArgumentKind::Int: return node.AsInt();
        case ArgumentKind::Float: return node.AsFloat();
        case ArgumentKind::Text: return node.text;
        case ArgumentKind::Object: break;
    }
    return Ref<Object>(decoder.Resolve(node, text));
}

}  // namespace

EventBase::Binding EventBase::ReadBinding(const Node& node, const Decoder& decoder,
                                          const std::vector<ArgumentKind>& raised) {
    const CallText call = ParseCall(node);
    Binding binding;
    std::vector<ArgumentKind> parameters{ArgumentKind::Bool};
    // Only without a class is this the object's own switch; with one, it is looked up like any
    // other method.
    if (call.method == "SetActive" && call.className.empty()) {
        binding.object = decoder.Resolve(node, call.object);
    } else {
        const auto hasMethod = [&](const Object& object) { return FindCallee(object, call) != nullptr; };
        binding.object =
            decoder.Resolve(node, call.object, hasMethod, fmt::format("a method '{}'", call.method));
        // `hasMethod` only answers yes or no, so the component is looked up again on the object
        // that was chosen.
        binding.component = FindCallee(*binding.object, call);
        binding.method = binding.component->Type().members.FindMethod(call.method);
        parameters = binding.method->parameters;
    }

    const std::vector<std::string_view> texts = SplitCommas(call.arguments);
    // With no arguments written, the parameters must be the leading kinds of what the event
    // raises. An event of (Int, Float) can call a method taking (Int) or nothing, but not one
    // taking (Float).
    const bool takesRaised = texts.empty() && parameters.size() <= raised.size() &&
                             std::equal(parameters.begin(), parameters.end(), raised.begin());
    if (!takesRaised && texts.size() != parameters.size()) {
        node.Fail(fmt::format("'{}' takes {} argument(s)", call.method, parameters.size()));
    }
    for (size_t i = 0; i < texts.size(); ++i)
        binding.arguments.push_back(ReadArgument(node, texts[i], parameters[i], decoder));
    return binding;
}

void EventBase::Bind(const Node& node, const Decoder& decoder, const std::vector<ArgumentKind>& raised) {
    bindings_.clear();
    for (const Node& call : node.IsList() ? std::span(node.items) : std::span(&node, 1)) {
        bindings_.push_back(ReadBinding(call, decoder, raised));
    }
}

void EventBase::CopyBindings(const EventBase& original, const CopyMap& copies) {
    // Copied whole, then translated in place. `method` needs no translation, since a copied
    // component has the same type as its original.
    bindings_ = original.bindings_;
    for (Binding& binding : bindings_) {
        CopyValue(binding.object, binding.object, copies);
        CopyValue(binding.component, binding.component, copies);
        for (Argument& argument : binding.arguments) {
            if (auto* object = std::get_if<Ref<Object>>(&argument)) CopyValue(*object, *object, copies);
        }
    }
}

// A listener needs an owner: with null it is passed over by `Raise` and removed by the next
// `Listen`.
void EventBase::Listen(Component* owner, Listener listener) {
    Remove(nullptr);  // Those whose owner is gone.
    listeners_.push_back({owner, std::move(listener)});
}

void EventBase::Remove(const Component* owner) {
    std::erase_if(listeners_, [&](const Subscription& subscription) { return subscription.owner == owner; });
}

void EventBase::Raise(std::span<const Argument> arguments) const {
    for (const Binding& binding : bindings_) {
        const std::span<const Argument> passed = binding.arguments.empty() ? arguments : binding.arguments;
        // If the component has been destroyed, `method` is still set, so neither branch runs.
        // Testing the object alone would switch it on or off instead of skipping the call.
        if (binding.component) {
            Guarded(binding.component, [&] { binding.method->call(*binding.component, passed); });
        } else if (binding.object && !binding.method) {
            binding.object->SetActive(std::get<bool>(passed[0]));
        }
    }
    // A listener may subscribe or unsubscribe, so walk a copy.
    for (const Subscription& subscription : std::vector(listeners_)) {
        // Because a copy is walked, a listener removed during this round is still called in it,
        // unless its owner is gone by then.
        if (subscription.owner) Guarded(subscription.owner, [&] { subscription.listener(arguments); });
    }
}

}  // namespace bw
