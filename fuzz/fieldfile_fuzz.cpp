// The sequential field reader with every read type. The first bytes up to a 0xFF byte
// choose the reads (one byte each); the rest is the file. One file without a script in 64
// (by its length: writing a file costs more than reading it a hundred times) is also
// written as a table into a data folder of the harness's own and opened by its name, as
// the windows open theirs: it must give the same items, or the same error.
#include "fuzz/check.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace fuzzcheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t split = 0;
    while (split < size && split < 32 && data[split] != 0xFF) ++split;
    QByteArray reads(reinterpret_cast<const char*>(data), qsizetype(split));
    if (split == size || split == 32) {
        // No script: the whole input is the file, read with every type in turn.
        reads.clear();
        for (int k = 0; k < 60; ++k) reads += char(k % 5);
    }
    const size_t start = split < size && data[split] == 0xFF ? split + 1 : 0;
    const QByteArray file(reinterpret_cast<const char*>(data) + start, qsizetype(size - start));
    const QString name = QStringLiteral("dtxt\\fuzz.dt");

    if (start == 0 && file.size() % 64 == 0) {
        static QTemporaryDir* folder = [] {
            auto* d = new QTemporaryDir;
            QDir(d->path()).mkpath(QStringLiteral("dtxt"));
            zv::setDataRoot(d->path());
            return d;
        }();
        {
            QFile out(folder->path() + QStringLiteral("/dtxt/fuzz.dt"));
            if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) std::abort();
        }
        // A table opened from the data folder is named as it lies there, so its bytes are
        // read under that name to give the same messages.
        zv::FieldFile fromBytes = zv::FieldFile::fromBytes(file, QStringLiteral("dtxt/fuzz.dt"));
        zv::FieldFile fromFile = zv::FieldFile::openData(name);
        for (int k = 0; k < 8 && !fromBytes.atEnd(); ++k) {
            QString a, b, errA, errB;
            try { a = fromBytes.readText(); } catch (const zv::DataError& e) { errA = e.text; }
            try { b = fromFile.readText(); } catch (const zv::DataError& e) { errB = e.text; }
            require(a == b && errA == errB, "a table read from its file gives the items of its bytes", a + " / " + b);
            if (!errA.isEmpty()) break;
        }
        require(fromBytes.atEnd() == fromFile.atEnd(), "a table read from its file ends where its bytes end");
    }

    zv::FieldFile f = zv::FieldFile::fromBytes(file, name);
    bool onlyBlanks = true;
    for (char c : file)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1a') onlyBlanks = false;
    require(f.atEnd() == onlyBlanks, "a file of blanks and line ends alone, and only such a file, has no item");

    for (char op : reads) {
        const bool endBefore = f.atEnd();
        const int before = f.itemsRead();
        try {
            switch (static_cast<unsigned char>(op) % 5) {
            case 0: {
                const QString t = f.readText();
                (void)t;
                break;
            }
            case 1: {
                const int16_t v = f.readInteger();
                (void)v;
                break;
            }
            case 2: {
                const float v = f.readSingle();
                require(std::isfinite(v), "a single read is finite");
                break;
            }
            case 3: {
                const double v = f.readDouble();
                require(std::isfinite(v), "a double read is finite");
                break;
            }
            case 4: {
                const QVariant v = f.readValue();
                require(v.typeId() == QMetaType::QString || v.typeId() == QMetaType::Double, "a value is a text or a number");
                if (v.typeId() == QMetaType::Double) require(std::isfinite(v.toDouble()), "a value read as a number is finite");
                break;
            }
            }
            require(!endBefore, "no item is read past the end");
        } catch (const zv::DataError& e) {
            require(e.text.contains(name), "the data error names the file", e.text);
            return 0;
        } catch (...) {
            fail("the field reader throws only its data error", QString());
        }
        require(f.itemsRead() == before + 1, "each read takes exactly one item");
    }
    return 0;
}
