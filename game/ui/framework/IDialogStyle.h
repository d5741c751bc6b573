#pragma once

class DialogLayer;

// How a dialog appears and goes away. A style must end by calling the
// dialog's showEnd or hideEnd.
class IDialogStyle {
public:
    virtual ~IDialogStyle() = default;
    virtual void dialogShow(DialogLayer* dialog) = 0;
    virtual void dialogHide(DialogLayer* dialog) = 0;
};
