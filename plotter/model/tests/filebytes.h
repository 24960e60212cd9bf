#pragma once
// The whole of a file as bytes, and a file written from bytes: what the file tests compare.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quindo::test {
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline bool writeAll(const QString& path, const QByteArray& b) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// A named pipe for code that must never open one: if a reader still waits on it after
// `seconds`, a writer comes and goes, so the reader is set free and the test fails
// (released() is true) instead of hanging.
class GuardedFifo {
public:
    explicit GuardedFifo(const QString& path, int seconds = 10) : m_path(QFile::encodeName(path)) {
        m_made = mkfifo(m_path.constData(), 0600) == 0;
        if (!m_made) return;
        m_guard = std::thread([this, seconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wake.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_stop; })) return;
            // Opening for writing without waiting succeeds only while a reader waits.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_released = true;
                ::close(fd);
            }
        });
    }
    ~GuardedFifo() {
        if (!m_guard.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_guard.join();
    }
    bool made() const { return m_made; }
    bool released() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_released;
    }

private:
    QByteArray m_path;
    bool m_made = false, m_stop = false, m_released = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_guard;
};
} // namespace quindo::test
