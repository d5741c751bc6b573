#pragma once

#include <string>
#include <vector>

#include "game/battle/content/Waves.h"
#include "engine/resources/SaxParser.h"

// Reads a battlefield's waves file:
// <LevelWaves><Waves><Wave><WaveSub><TotalTime/><WaveOrder>
// <EnemyType/><RouteId/><Delay/></WaveOrder>...</WaveSub>...</Wave>...
// An order missing a field, or naming a type outside 0..10, is dropped; so
// is a sub without TotalTime or without orders, and a wave without subs.
// The end of a non-empty <Waves> stores the tree under the file name.
class WavesConfigParser : public eng::SaxDelegate {
public:
    explicit WavesConfigParser(std::string fileName);

    void startElement(const char* name, const char** attributes) override;
    void endElement(const char* name) override;
    void textHandler(const char* text, int length) override;

    bool parseFile();
    bool parse(const char* data, std::size_t size);

private:
    enum State { Outside, InLevelWaves, InWaves, InWave, InSub, InOrder };
    enum OrderField { EnemyType, RouteId, Delay, OrderFieldCount };

    void endOrder();
    void endSub();

    std::string m_fileName;
    State m_state = Outside;
    bool m_inTotalTime = false;
    int m_field = -1;
    bool m_totalTimeFound = false;
    bool m_orderFound[OrderFieldCount] = {};
    float m_totalTime = 0.0f;
    int m_enemyType = 0;
    int m_routeId = 0;
    float m_delay = 0.0f;
    std::vector<eng::Ref<WaveOrder>> m_orders;
    std::vector<eng::Ref<WaveSub>> m_subs;
    std::vector<eng::Ref<Wave>> m_waves;
};
