/*
 * Shows the target on update, whatever time is passed in.
 */
#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace eng {

Show* Show::create() {
    return autoreleased(new Show());
}

void Show::update(float /*time*/) {
    m_target->setVisible(true);
}

}  // namespace eng
