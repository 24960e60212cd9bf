#include "core/clock.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace zv {
namespace {
class RealClock : public Clock {
public:
    double seconds() override {
        QTime t = QTime::currentTime();
        return t.msecsSinceStartOfDay() / 1000.0;
    }
    void pause(int ms) override {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
            QThread::msleep(1);
        }
    }
};
std::shared_ptr<Clock>& current() {
    static std::shared_ptr<Clock> c = std::make_shared<RealClock>();
    return c;
}
Random g_random;
} // namespace

Clock& clock() { return *current(); }
void setClock(std::shared_ptr<Clock> c) { current() = c ? std::move(c) : std::make_shared<RealClock>(); }

float Random::uniform() {
    // The top 24 bits of a 32-bit draw, as a fraction of 2^24.
    return static_cast<float>(m_engine() >> 8) / 16777216.0f;
}
void Random::seed(uint32_t s) { m_engine.seed(s); }
void Random::seedFromClock() { seed(static_cast<uint32_t>(clock().seconds() * 1000.0)); }

Random& random() { return g_random; }
void resetRandom(uint32_t seed) { g_random.seed(seed); }

} // namespace zv
