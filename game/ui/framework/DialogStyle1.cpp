/*
 * Animates a dialog's appearance with actions that run side by side, and calls showEnd when the
 * deciding one is over: the panel's growth if there is a panel, else the background's fade, else
 * at once.
 */
#include "game/ui/framework/DialogStyle1.h"

#include "engine/actions/Actions.h"
#include "game/ui/framework/DialogLayer.h"

void DialogStyle1::dialogShow(DialogLayer* dialog) {
    dialog->setVisible(true);
    eng::CallFunc* finish = eng::CallFunc::create([this, dialog] { onShowFinish(dialog); });
    eng::Node* background = dialog->getBackgroundNode();
    if (background != nullptr) {
        // Read before it is zeroed, since the fade must end at the node's own value: 200 drops to
        // 0 and climbs back to 200.
        const uint8_t opacity = background->opacity();
        background->setOpacity(0);
        eng::FiniteTimeAction* fade = eng::FadeTo::create(kFadeSeconds, opacity);
        // Without a panel to grow, the show ends with the fade.
        background->runAction(dialog->getContentNode() ? fade : eng::Sequence::create(fade, finish));
    }
    if (eng::Node* content = dialog->getContentNode()) {
        content->setScale(0.0f);
        content->runAction(eng::Sequence::create(eng::ScaleTo::create(kGrowSeconds, 1.0f), finish));
    } else if (background == nullptr) {
        onShowFinish(dialog);
    }
}

void DialogStyle1::dialogHide(DialogLayer* dialog) {
    dialog->setVisible(false);
    dialog->hideEnd();
}

void DialogStyle1::onShowFinish(eng::Object* dialog) { static_cast<DialogLayer*>(dialog)->showEnd(); }
