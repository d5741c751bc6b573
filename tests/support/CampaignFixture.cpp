/*
 * Adds a campaign's starting state to the UI fixture and records what the game asks of its host.
 * SetUp() reads the stored tables and then the weapons again, and registers two host methods whose
 * arguments land in `reports` and `toasts`.
 */
#include "tests/support/CampaignFixture.h"

#include "game/battle/content/Weapon.h"
#include "game/core/CallJava.h"
#include "game/core/StoreTables.h"
#include "engine/platform/HostCall.h"
#include "game/ui/dialogs/AlertLayer.h"

void CampaignFixture::SetUp() {
    UiFixture::SetUp();
    StoreTables::readAgain();
    Weapon::initAllWeapons();

    eng::HostCall& host = eng::HostCall::instance();
    // The handlers hold a pointer to this fixture, so TearDown() must unregister them before the
    // fixture is gone.
    host.registerMethod(CallJava::s_cls_NativeCallJava, CallJava::s_method_doLog, CallJava::s_sig_doLog,
                        [this](const eng::HostCall::Arguments& a) { reports.push_back(std::get<int>(a[0])); });
    host.registerMethod(CallJava::s_cls_NativeCallJava, CallJava::s_method_toast, CallJava::s_sig_toast,
                        [this](const eng::HostCall::Arguments& a) { toasts.push_back(std::get<std::string>(a[0])); });
}

void CampaignFixture::TearDown() {
    eng::HostCall::instance().unregisterAll();
    UiFixture::TearDown();
}

std::vector<AlertLayer*> CampaignFixture::alertsOn(const eng::Node* parent) {
    std::vector<AlertLayer*> found;
    // Looks at direct children only; an alert nested deeper is not found.
    for (eng::Node* child : parent->children()) {
        if (auto* alert = dynamic_cast<AlertLayer*>(child)) found.push_back(alert);
    }
    return found;
}
