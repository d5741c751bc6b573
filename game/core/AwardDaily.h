#pragma once

#include "core/Award.h"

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
    static int checkLoginDay();

    // Adds the day's gold and saves the balance (also when nothing is due).
    void award() override;

    int day;
};
