#pragma once
// For tests and benchmarks: runs the deletes and the events that a closed window leaves
// behind, so the next step starts from a settled program.
#include <QCoreApplication>
#include <QEvent>

namespace zv {
inline void flushEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace zv
