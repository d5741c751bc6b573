/*
 * Hides the target on update, whatever time is passed in.
 */
#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace eng {

Hide* Hide::create() {
    return autoreleased(new Hide());
}

void Hide::update(float /*time*/) {
    m_target->setVisible(false);
}

}  // namespace eng
