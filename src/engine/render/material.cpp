/*
 * Holds shaders together with named values for them, read from YAML or set by code. A material is
 * a handle to shared data, so a change through one copy shows in all of them. Setters reach a
 * parameter through `Slot`, which appends it if it is new, and getters through `Find`; both end in
 * `Get`, which throws on an empty handle. `Decode` builds a separate material from a map, but
 * sends a name to `Load`, which hands out the one kept for the world.
 */
#include "engine/render/material.h"

#include <fmt/core.h>

#include <map>

#include "engine/content/content.h"
#include "engine/scene/world_local.h"

namespace bw {

struct Material::Data {
    // Not owned: it points at the asset that the content holds. `OfShader` sets it whenever it
    // makes the data, so the other methods do not test it for null.
    const ShaderFile* shader = nullptr;
    std::vector<Parameter> parameters;
};

namespace {

std::string ShaderPath(std::string_view name) {
    return fmt::format("shaders/{}.frag", name);
}

std::string MaterialPath(std::string_view name) {
    return fmt::format("materials/{}.yaml", name);
}

/// Appends a number, a colour, or a list of either.
void ReadValues(const Node& node, const Decoder& decoder, std::vector<float>& values) {
    // Nested lists are flattened in order: [1, [2, 3]] becomes 1, 2, 3.
    if (node.IsList()) {
        for (const Node& item : node.items) ReadValues(item, decoder, values);
    } else if (node.AsText().starts_with('#')) {
        Color color;
        Decode(node, decoder, color);
        values.insert(values.end(), {color.r, color.g, color.b, color.a});
    } else {
        values.push_back(node.AsFloat());
    }
}

Material ReadMaterial(const Node& node, const Decoder& decoder) {
    const Node& shader = node.At("shader");
    // Tested before loading, so that the error comes from the node that names the shader.
    if (!decoder.content.Exists(ShaderPath(shader.AsText()))) {
        shader.Fail(fmt::format("unknown shader \"{}\"", shader.text));
    }
    Material material = Material::OfShader(shader.text);
    for (const Node& entry : node.AsMap()) {
        // Compares addresses, which relies on `At` returning the map's own entry.
        if (&entry == &shader) continue;
        std::vector<float> values;
        ReadValues(entry, decoder, values);
        material.SetFloatArray(entry.key, values);
    }
    return material;
}

}  // namespace

ShaderFile::ShaderFile(Content& content, const std::string& path) : path(path), source(content.Read(path)) {
    // The first id given is 1, which sets a loaded shader apart from the field's default of 0.
    static uint32_t lastId = 0;
    id = ++lastId;
}

Material Material::Load(std::string_view name) {
    static WorldLocal<std::map<std::string, Material>> shared;
    // The lookup inserts an empty material for a new name. If reading then throws, the entry stays
    // empty and the next call tries again.
    Material& material = (*shared)[std::string(name)];
    if (!material) material = ReadMaterial(GameContent().Document(MaterialPath(name)), {GameContent()});
    return material;
}

Material Material::OfShader(std::string_view name) {
    Material material;
    material.data_ = std::make_shared<Data>();
    material.data_->shader = &GameContent().Asset<ShaderFile>(ShaderPath(name));
    return material;
}

bool Material::IsSupported() const {
    return data_ && !data_->shader->refused;
}

void Material::SetFloat(std::string_view name, float value) {
    Slot(name).values = {value};
}

void Material::SetVector(std::string_view name, Vec2 value) {
    Slot(name).values = {value.x, value.y};
}

void Material::SetColor(std::string_view name, Color value) {
    SetColorArray(name, {&value, 1});
}

void Material::SetFloatArray(std::string_view name, std::span<const float> values) {
    Slot(name).values.assign(values.begin(), values.end());
}

void Material::SetColorArray(std::string_view name, std::span<const Color> values) {
    std::vector<float>& numbers = Slot(name).values;
    numbers.clear();
    for (const Color& color : values) numbers.insert(numbers.end(), {color.r, color.g, color.b, color.a});
}

void Material::SetTexture(std::string_view name, Texture texture) {
    // Leaves the slot's numbers as they are, just as the other setters leave its texture.
    Slot(name).texture = std::move(texture);
}

float Material::GetFloat(std::string_view name, int index) const {
    const Parameter* parameter = Find(name);
    // A negative index turns into a huge one in the cast, so it fails the range test and gives 0
    // too.
    return parameter && static_cast<size_t>(index) < parameter->values.size() ? parameter->values[index] : 0;
}

Color Material::GetColor(std::string_view name, int index) const {
    // Colours lie four floats apart: index 2 reads the values 8 to 11.
    const auto channel = [&](int offset) { return GetFloat(name, 4 * index + offset); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Texture Material::GetTexture(std::string_view name) const {
    const Parameter* parameter = Find(name);
    return parameter ? parameter->texture : Texture();
}

const ShaderFile& Material::Shader() const {
    return *Get().shader;
}

const std::vector<Material::Parameter>& Material::Parameters() const {
    return Get().parameters;
}

Material::Data& Material::Get() const {
    if (!data_) throw Fault("used an empty material");
    return *data_;
}

Material::Parameter& Material::Slot(std::string_view name) {
    // `Find` throws on an empty material, so `data_` is set by the next line. The reference
    // returned holds only until another new name is appended, since the vector may then move.
    if (const Parameter* found = Find(name)) return const_cast<Parameter&>(*found);
    return data_->parameters.emplace_back(Parameter{std::string(name)});
}

const Material::Parameter* Material::Find(std::string_view name) const {
    for (const Parameter& parameter : Parameters()) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

void Decode(const Node& node, const Decoder& decoder, Material& value) {
    // The order matters: "none" is tested before the files, so a material file of that name could
    // not be reached from here.
    if (node.IsMap()) {
        value = ReadMaterial(node, decoder);
    } else if (node.AsText() == "none") {
        value = {};
    } else if (decoder.content.Exists(MaterialPath(node.text))) {
        value = Material::Load(node.text);
    } else {
        node.Fail(fmt::format("unknown material \"{}\"", node.text));
    }
}

}  // namespace bw
