#pragma once

#include <cstdint>
#include <optional>

#include "game/core/Award.h"

// The gold for logging in on consecutive days, on a seven-day cycle.
class AwardDaily : public Award {
public:
    static constexpr int kDays = 7;

    explicit AwardDaily(int day) : day(day) {}

    // The gold of a login day; 0 outside 1..7.
    static int goldenOfDay(int day);
    // Which award day is due at this start: 0 for none, else 1..7. Logging
    // in on the next local calendar day continues the streak; a gap of a
    // whole day or more breaks it (no award at that start, the next day
    // gives day 2). A clock set back gives nothing and changes nothing.
    // When a day is due nothing is written yet: the login record waits for
    // the award to be taken, so a game that dies while the board is up
    // shows it again at the next start.
    static int checkLoginDay();

    // Adds the day's gold and saves the balance (also when nothing is due).
    // When the last check found this day due, its login record goes into
    // the same commit as the gold, so the award is never paid twice nor
    // lost.
    void award() override;

private:
    int day;

    // The login record a due day writes once its award is taken.
    struct PendingLogin {
        int day;
        std::int64_t time;
        int count;
    };
    static std::optional<PendingLogin> s_pending;
};
