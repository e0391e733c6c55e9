#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/decode.h"
#include "engine/render/texture.h"

namespace bw {

/// A fragment shader: "shaders/NAME.frag".
struct ShaderFile {
    ShaderFile(Content& content, const std::string& path);

    std::string path;
    std::string source;
    uint32_t id = 0;               ///< Unique in the process.
    mutable bool refused = false;  ///< A renderer has failed to compile it.
};

/// A shader with values for its uniforms. Copies share the values. As a field it is either the name of a file
/// under "materials/", which everything in the world that names it shares, or such a file's text in place:
/// `{shader: liquid, _Cutoff: 0.3, _Color: "#3aa7ff"}`. Values that the shader does not declare are ignored.
class Material {
public:
    struct Parameter {
        std::string name;
        std::vector<float> values;  ///< Four for each colour.
        Texture texture;
    };

    Material() = default;
    // These throw a ContentError for a missing or malformed file.
    /// The world's shared material from "materials/NAME.yaml".
    static Material Load(std::string_view name);
    /// A new one without values.
    static Material OfShader(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Material&) const = default;

    /// False when empty, and once the device has refused the shader; what uses it is then painted plainly.
    bool IsSupported() const;

    // On an empty material all of the following are Faults.
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec2 value);
    void SetColor(std::string_view name, Color value);
    void SetFloatArray(std::string_view name, std::span<const float> values);
    void SetColorArray(std::string_view name, std::span<const Color> values);
    void SetTexture(std::string_view name, Texture texture);

    // Zero, clear or empty where nothing has been set.
    float GetFloat(std::string_view name, int index = 0) const;
    Color GetColor(std::string_view name, int index = 0) const;
    Texture GetTexture(std::string_view name) const;

    const ShaderFile& Shader() const;
    const std::vector<Parameter>& Parameters() const;

private:
    struct Data;

    Data& Get() const;
    Parameter& Slot(std::string_view name);
    const Parameter* Find(std::string_view name) const;

    std::shared_ptr<Data> data_;
};

void Decode(const Node& node, const Decoder& decoder, Material& value);

}  // namespace bw
