#pragma once

#include <string>
#include <vector>

#include "tests/support/UiFixture.h"

class AlertLayer;

namespace eng {
class Node;
}

// The UI world with the built texts and a fresh campaign: the map and
// level locks, the guns' flags and the bomb counts read again from the
// empty store, and the host's usage reports and toasts recorded.
class CampaignFixture : public UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The alerts shown directly on `parent`.
    static std::vector<AlertLayer*> alertsOn(const eng::Node* parent);

    std::vector<int> reports;
    std::vector<std::string> toasts;
};
