#pragma once

// The map, level and battlefield locks and the bomb counts are read from
// the settings store on first use and then kept for the process; the
// start-up reads only the game manager's values and the content tables
// again. A program that opens another store in the same process (a test,
// a benchmark, a soak player) reads these tables again from the store now
// open before it starts the game on it.
class StoreTables {
public:
    static void readAgain();
};
