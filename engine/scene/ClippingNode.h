#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Draws its children only inside a rectangle of its own space, through the
// renderer's scissor. Under rotation the clip is the rectangle's axis-aligned
// bounds in the world. Nested clipping nodes clip to the intersection.
class ClippingNode : public Node {
public:
    static ClippingNode* create(const Rect& clipRect);

    void setClipRect(const Rect& clipRect) { m_clipRect = clipRect; }
    const Rect& clipRect() const { return m_clipRect; }

protected:
    friend class MakeAccess;
    void visit(Renderer& renderer, const AffineTransform& parentToOutput, bool parentMoved) override;

private:
    ClippingNode() = default;

    Rect m_clipRect;
};

}  // namespace eng
