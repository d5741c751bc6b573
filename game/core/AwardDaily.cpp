#include "game/core/AwardDaily.h"

#include "game/core/CalendarDay.h"
#include "game/core/GameManager.h"
#include "engine/platform/Clock.h"
#include "engine/storage/UserDefaults.h"

namespace {

constexpr char kKeyAwardLastTime[] = "lastTime";
constexpr char kKeyCount[] = "count";

constexpr int kGoldenOfDay[AwardDaily::kDays] = {200, 500, 900, 1400, 2000, 2700, 3500};

}  // namespace

int AwardDaily::goldenOfDay(int day) { return day >= 1 && day <= kDays ? kGoldenOfDay[day - 1] : 0; }

std::optional<AwardDaily::PendingLogin> AwardDaily::s_pending;

int AwardDaily::checkLoginDay() {
    s_pending.reset();
    eng::UserDefaults& store = eng::UserDefaults::instance();
    const std::int64_t lastTime = store.getInt64(kKeyAwardLastTime, -1);
    const std::int64_t now = eng::Clock::now();
    if (lastTime >= 0 && now < lastTime) return 0;

    // A streak day outside the week (0 is none yet) was not written by the
    // game: like a first start, the week starts again at day 1.
    const int count = store.getInt(kKeyCount, 0);
    if (lastTime < 0 || count < 0 || count > kDays) {
        s_pending = PendingLogin{1, now, 1};
        return 1;
    }
    const std::int64_t days = CalendarDay::daysBetween(lastTime, now);
    if (days == 1) {
        const int next = count + 1;
        // No streak was recorded (next is 1), so this day only starts one.
        if (next != 1) {
            // After the seventh day the week starts over.
            const int due = next > kDays ? 1 : next;
            s_pending = PendingLogin{due, now, due};
            return due;
        }
    }
    // Nothing is due: the same day keeps the streak, a broken one restarts.
    store.setInt64(kKeyAwardLastTime, now);
    if (days != 0) store.setInt(kKeyCount, 1);
    store.flush();
    return 0;
}

void AwardDaily::award() {
    if (s_pending && s_pending->day == day) {
        eng::UserDefaults& store = eng::UserDefaults::instance();
        store.setInt64(kKeyAwardLastTime, s_pending->time);
        store.setInt(kKeyCount, s_pending->count);
        s_pending.reset();
    }
    GameManager* manager = GameManager::sharedInstance();
    manager->diffGolden(goldenOfDay(day));
    // Commits the login record with the gold.
    manager->saveGolden();
}
