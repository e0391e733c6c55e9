#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu/texture_store.h"
#include "engine/render/material.h"

namespace bw {

/// The engine's one vertex shader linked with a fragment shader; docs/rendering.md says what that may use.
class Program {
public:
    enum Attribute { kPosition, kUv, kColor };

    explicit Program(const std::string& fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Why it cannot be used; empty when it can.
    const std::string& Error() const { return error_; }

    /// Makes it current and gives every uniform its value: zero or white where the material has none.
    void Use(const Material& material, const GlTexture& mainTexture, TextureStore& textures) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
        int count;
    };

    void Attach(unsigned kind, const std::string& source);
    void ListUniforms();

    unsigned program_;
    std::vector<Uniform> uniforms_;
    std::string error_;
};

}  // namespace bw
