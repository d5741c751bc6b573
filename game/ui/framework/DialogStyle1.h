#pragma once

#include "engine/base/Object.h"
#include "game/ui/framework/IDialogStyle.h"

// The game's one dialog style: the panel grows from nothing in 0.3 s while
// the dim background fades in; hiding is immediate. A dialog without a
// panel is shown when its background has faded in.
class DialogStyle1 : public IDialogStyle, public eng::Object {
public:
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.15f;

    void dialogShow(DialogLayer* dialog) override;
    void dialogHide(DialogLayer* dialog) override;
    void onShowFinish(eng::Object* dialog);
};
