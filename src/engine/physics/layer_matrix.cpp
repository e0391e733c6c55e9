/*
 * Turns the layer file into one bit mask per layer; without the file the masks keep their
 * defaults.
 */
#include "engine/physics/layer_matrix.h"

#include "engine/content/content.h"

namespace bw {

LayerMatrix::LayerMatrix(Content& content, const std::string& path) {
    if (!content.Exists(path)) return;
    const Node& document = content.Document(path);
    Apply(content, document.Find("ignore"), false);
    // Applied second, so that it can restore pairs that `ignore` has cleared.
    Apply(content, document.Find("collide"), true);
}

void LayerMatrix::Apply(Content& content, const Node* table, bool meet) {
    if (!table) return;
    const auto set = [&](int from, int to) {
        uint32_t& bits = masks_[static_cast<size_t>(from)].bits;
        // Layer 3 is bit `1u << 3`, or 8, set or cleared without touching the others.
        bits = meet ? bits | 1u << to : bits & ~(1u << to);
    };
    for (const Node& row : table->AsMap()) {
        const int layer =
            content.Layer({.kind = Node::Kind::Scalar, .text = row.key, .file = row.file, .line = row.line});
        LayerMask others;
        Decode(row, Decoder{content}, others);
        // Writes each pair in both directions, so either layer's mask gives the same answer.
        for (int other = 0; other < static_cast<int>(masks_.size()); ++other) {
            if (!others.Has(other)) continue;
            set(layer, other);
            set(other, layer);
        }
    }
}

}  // namespace bw
