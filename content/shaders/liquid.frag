// Cuts one outlined surface out of the drops' soft spots. Their alpha adds up to a field that is densest
// inside the liquid, and their colour tells lava, which is redder than blue, from water.
uniform float _botmcut;   // The density at the surface.
uniform float _constant;  // How much deeper in density the outline reaches.
uniform float _IsToon;    // 1: one flat colour, with a surface and an outline of its own.
uniform vec4 _Color;
uniform vec4 _StrokeColor;
uniform float _Cutoff;
uniform float _Stroke;
uniform float _IsRefracting;  // 1: rippling, and only as opaque as its tint.
uniform float _AmountOfTintColor;
uniform float _Mag;
uniform float _Speed;
uniform float _FlipTex;   // 1: the camera's picture is upside down.
uniform vec4 _Fresnel;    // Water's outline.
uniform vec2 _ViewMin;    // What the camera sees of the world.
uniform vec2 _ViewSize;

const float kSoftness = 0.035;
const float kLevelling = 0.11;
const float kSwell = 0.018;
const vec3 kLavaRim = vec3(1.0, 0.86, 0.3);
const vec3 kLavaCrust = vec3(0.84, 0.16, 0.1);
const vec3 kLavaVein = vec3(1.0, 0.7, 0.15);
const vec3 kDeepWater = vec3(0.6, 0.72, 0.92);

// At an offset in world units.
vec4 Field(float right, float up) {
    vec2 at = uv + vec2(right, up) / _ViewSize;
    return texture2D(_MainTex, vec2(at.x, mix(at.y, 1.0 - at.y, _FlipTex)));
}

// 1 where the point that far above lies in the liquid too.
float Covered(float height) {
    return smoothstep(_botmcut - 0.2, _botmcut + 0.25, Field(0.0, height).a);
}

// Slowly drifting blotches, from -1 to 1.
float Swirl(vec2 p, float time) {
    p += 0.55 * sin(p.yx * 1.3 + vec2(time, -0.8 * time));
    return sin(p.x + 0.4 * time) * sin(p.y * 1.25 - 0.3 * time);
}

void main() {
    vec2 world = _ViewMin + uv * _ViewSize;
    vec4 field = Field(0.0, 0.0);
    if (field.a < 0.02) discard;

    // Blurred sideways, a resting pool has a smooth top; a small swell keeps it from looking frozen.
    float swell = kSwell * sin(world.x * 5.0 + _Time * 2.2);
    swell += _IsRefracting * 0.004 * _Mag * sin(world.x * 9.0 + _Time * _Speed);
    field = 0.4 * Field(0.0, swell) + 0.3 * (Field(-kLevelling, swell) + Field(kLevelling, swell));
    float surface = mix(_botmcut, _Cutoff, _IsToon);
    if (field.a < surface - kSoftness) discard;

    vec3 fill = field.rgb / field.a;
    float lava = smoothstep(-0.1, 0.1, fill.r - fill.b);
    float depth = (Covered(0.15) + Covered(0.32) + Covered(0.55)) / 3.0;
    float swirl = Swirl(world * 5.5, _Time * mix(1.5, 0.8, lava));

    vec3 water = fill * mix(vec3(1.12), kDeepWater, depth) + 0.07 * smoothstep(0.42, 0.5, swirl);
    vec3 molten = mix(fill, kLavaCrust, 0.55 * depth + 0.3 * smoothstep(0.4, 0.48, -swirl));
    molten = mix(molten, kLavaVein, 0.8 * smoothstep(0.5, 0.58, swirl));

    float rim = 1.0 - smoothstep(-kSoftness, kSoftness, field.a - surface - mix(_constant, _Stroke, _IsToon));
    vec3 color = mix(mix(water, molten, lava), mix(_Fresnel.rgb, kLavaRim, lava), rim);
    color = mix(color, mix(_Color.rgb, _StrokeColor.rgb, rim), _IsToon);
    float opacity = mix(mix(0.86, _AmountOfTintColor, _IsRefracting), 1.0, max(max(lava, rim), _IsToon));
    gl_FragColor = vec4(color, 1.0) * opacity * smoothstep(surface - kSoftness, surface + kSoftness, field.a);
}
