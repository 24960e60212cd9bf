#pragma once
// The program's clock and random source, both replaceable so that tests run
// animations fast and random draws reproducibly.
#include <cstdint>
#include <functional>
#include <memory>

namespace zv {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() = 0;          // seconds since midnight (the time of day)
    // Waits `ms` milliseconds while the window system repaints; user input is held back.
    virtual void pause(int ms) = 0;
};
Clock& clock();
void setClock(std::shared_ptr<Clock> c);   // nullptr restores the real clock

// A clock for tests: time advances only through pause().
class FakeClock : public Clock {
public:
    double now = 0;
    int pauses = 0;
    double seconds() override { return now; }
    void pause(int ms) override { now += ms / 1000.0; ++pauses; }
};

class Random {
public:
    // A number in [0, 1), single precision as the windows expect.
    float rnd();
    void seed(uint32_t s);
    void seedFromClock();
private:
    uint32_t m_state = 0x50000u;  // a fixed start where a window never seeds
};
Random& random();
void resetRandom(uint32_t seed);

} // namespace zv
