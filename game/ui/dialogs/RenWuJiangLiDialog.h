#pragma once

#include "game/ui/dialogs/RewardDialog.h"

// The daily-task reward board: congratulates the player on a task finished
// in this battle and shows the reward. The battle grants the reward on
// either button.
class RenWuJiangLiDialog : public RewardDialog {
public:
    // Filled by the battle and read once; the texts are not owned.
    struct Def {
        // kTypeConfirm: one confirm button (sends 0); kTypeCloseConfirm: a
        // close button (1) and a confirm button (0).
        int type = kTypeConfirm;
        const char* title = nullptr;
        // Null leaves the text area empty.
        const char* description = nullptr;
        const char* picture = nullptr;
    };

    static RenWuJiangLiDialog* createWithDef(const Def& def);

    bool initWithDef(const Def& def);

private:
    friend class eng::MakeAccess;
    RenWuJiangLiDialog() = default;
};
