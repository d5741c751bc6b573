/*
 * Fills the shared reward board with the daily-task caption and its own description area.
 */
#include "game/ui/dialogs/RenWuJiangLiDialog.h"

#include "game/core/Res.h"
#include "engine/base/Object.h"

namespace {

constexpr eng::Size kTaskDescriptionBox{444.0f, 50.0f};
constexpr eng::Vec2 kTaskDescriptionPosition{20.0f, 105.0f};

}  // namespace

RenWuJiangLiDialog* RenWuJiangLiDialog::createWithDef(const Def& def) { return eng::make<RenWuJiangLiDialog>(&RenWuJiangLiDialog::initWithDef, def); }

bool RenWuJiangLiDialog::initWithDef(const Def& def) {
    if (!initWithColor(kDefaultColor)) return false;
    // The texts go through unchecked because buildBoard() accepts null for them. A single-button
    // board sends 0 here, where the gun board sends 1.
    buildBoard({Res::ui::s_text_renWuJiangLi, def.title, def.description, def.picture, kTaskDescriptionBox,
                kTaskDescriptionPosition},
               def.type, kEventPositive);
    return true;
}
