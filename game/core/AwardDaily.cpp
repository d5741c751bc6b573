#include "core/AwardDaily.h"

#include "core/CalendarDay.h"
#include "core/GameManager.h"
#include "engine/platform/Clock.h"
#include "engine/storage/UserDefaults.h"

namespace {

constexpr char kKeyLastTime[] = "lastTime";
constexpr char kKeyCount[] = "count";

constexpr int kGoldenOfDay[AwardDaily::kDays] = {200, 500, 900, 1400, 2000, 2700, 3500};

}  // namespace

int AwardDaily::goldenOfDay(int day) { return day >= 1 && day <= kDays ? kGoldenOfDay[day - 1] : 0; }

int AwardDaily::checkLoginDay() {
    eng::UserDefaults& store = eng::UserDefaults::instance();
    const int lastTime = store.getInt(kKeyLastTime, -1);
    const auto now = eng::Clock::now();
    if (lastTime >= 0 && now < lastTime) return 0;

    store.setInt(kKeyLastTime, static_cast<int>(now));
    int due = 0;
    if (lastTime < 0) {
        store.setInt(kKeyCount, 1);
        due = 1;
    } else if (const auto days = CalendarDay::daysBetween(lastTime, now); days > 1) {
        store.setInt(kKeyCount, 1);
    } else if (days == 1) {
        const int next = store.getInt(kKeyCount, 0) + 1;
        if (next > kDays) {
            // After the seventh day the week starts over.
            store.setInt(kKeyCount, 1);
            due = 1;
        } else {
            store.setInt(kKeyCount, next);
            // No streak was recorded, so this day only starts one.
            due = next == 1 ? 0 : next;
        }
    }
    store.flush();
    return due;
}

void AwardDaily::award() {
    GameManager* manager = GameManager::sharedInstance();
    manager->diffGolden(goldenOfDay(day));
    manager->saveGolden();
}
