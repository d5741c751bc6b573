#pragma once

class DialogStyle1;

// Hands out the dialog styles; there is one, created on first use and kept
// for the run.
class DialogStyles {
public:
    // The argument picks a style; every caller passes 0.
    static DialogStyle1* get(int which);

    static DialogStyle1* s_all;
    static bool s_inited;
};
