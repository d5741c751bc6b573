#include "ui/framework/DialogStyle1.h"

#include "engine/actions/Actions.h"
#include "ui/framework/DialogLayer.h"

void DialogStyle1::dialogShow(DialogLayer* dialog) {
    dialog->setVisible(true);
    if (eng::Node* background = dialog->backgroundNode) {
        const uint8_t opacity = background->opacity();
        background->setOpacity(0);
        background->runAction(eng::FadeTo::create(kFadeSeconds, opacity));
    }
    // Without a content node the show never ends; every dialog keeps one.
    if (eng::Node* content = dialog->contentNode) {
        content->setScale(0.0f);
        content->runAction(eng::Sequence::create(eng::ScaleTo::create(kGrowSeconds, 1.0f),
                                                 eng::CallFunc::create([this, dialog] { onShowFinish(dialog); })));
    }
}

void DialogStyle1::dialogHide(DialogLayer* dialog) {
    dialog->setVisible(false);
    dialog->hideEnd();
}

void DialogStyle1::onShowFinish(eng::Object* dialog) { static_cast<DialogLayer*>(dialog)->showEnd(); }
