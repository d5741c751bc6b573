#include "game/ui/framework/DialogStyles.h"

#include "game/ui/framework/DialogStyle1.h"

DialogStyle1* DialogStyles::s_all = nullptr;
bool DialogStyles::s_inited = false;

DialogStyle1* DialogStyles::get(int /*which*/) {
    if (!s_inited) {
        // Keeps its first reference for the run.
        s_all = new DialogStyle1();
        s_inited = true;
    }
    return s_all;
}
