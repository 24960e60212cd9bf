#pragma once
// The program's clock and random source, both replaceable so that tests run
// animations fast and random draws reproducibly.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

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

// Uniform numbers in [0, 1) from the standard library's Mersenne Twister. A window that
// never seeds draws the same numbers at every start of the program (kStartSeed).
class Random {
public:
    static constexpr uint32_t kStartSeed = std::mt19937::default_seed;
    // The next number in [0, 1), single precision as the windows expect: one of the 2^24
    // evenly spaced values a float holds exactly, so rounding can never give 1.
    float uniform();
    void seed(uint32_t s);
    void seedFromClock();
private:
    std::mt19937 m_engine{kStartSeed};
};
Random& random();
void resetRandom(uint32_t seed);

} // namespace zv
