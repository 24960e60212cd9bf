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
        zv::FieldFile fromBytes = zv::FieldFile::fromBytes(file, QStringLiteral("dtxt/fuzz.dt"), zv::FieldFile::NulBytes::Refused);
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

    // The file read as a table (a NUL byte in an item refused) and as a file whose items
    // keep every byte: the two give the same items up to the first that holds a NUL byte,
    // which the table refuses, naming it.
    zv::FieldFile f = zv::FieldFile::fromBytes(file, name, zv::FieldFile::NulBytes::Refused);
    zv::FieldFile kept = zv::FieldFile::fromBytes(file, name);
    zv::FieldFile items = zv::FieldFile::fromBytes(file, name);  // each item as its text, to see what it holds
    bool onlyBlanks = true;
    for (char c : file)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1a') onlyBlanks = false;
    require(f.atEnd() == onlyBlanks, "a file of blanks and line ends alone, and only such a file, has no item");

    for (char op : reads) {
        const bool endBefore = f.atEnd();
        const int before = f.itemsRead();
        QVariant got, gotKept;
        QString keptError, item;
        try {
            item = items.readText();
        } catch (const zv::DataError&) {
        }
        const auto read = [op](zv::FieldFile& from) -> QVariant {
            switch (static_cast<unsigned char>(op) % 5) {
            case 0: return from.readText();
            case 1: return int(from.readInteger());
            case 2: return from.readSingle();
            case 3: return from.readDouble();
            default: return from.readValue();
            }
        };
        try {
            gotKept = read(kept);
        } catch (const zv::DataError& e) {
            keptError = e.text;
        }
        try {
            got = read(f);
            switch (static_cast<unsigned char>(op) % 5) {
            case 2: require(std::isfinite(got.toFloat()), "a single read is finite"); break;
            case 3: require(std::isfinite(got.toDouble()), "a double read is finite"); break;
            case 4:
                require(got.typeId() == QMetaType::QString || got.typeId() == QMetaType::Double, "a value is a text or a number");
                if (got.typeId() == QMetaType::Double) require(std::isfinite(got.toDouble()), "a value read as a number is finite");
                break;
            default: break;
            }
            require(!endBefore, "no item is read past the end");
            if (got.typeId() == QMetaType::QString)
                require(!got.toString().contains(QChar(u'\0')), "no text read from a table holds a NUL byte", got.toString());
            require(keptError.isEmpty() && got == gotKept, "a table gives the items of a file that keeps every byte",
                    got.toString() + QStringLiteral(" / ") + gotKept.toString() + keptError);
        } catch (const zv::DataError& e) {
            require(e.text.contains(name), "the data error names the file", e.text);
            // A reader that names its items in its own words takes the item's number and fault.
            require(e.item == f.itemsRead() && e.text.endsWith(QStringLiteral("item %1 %2.").arg(e.item).arg(e.itemFault)),
                    "the data error gives the damaged item's number and fault as its message does", e.text);
            if (e.text.contains(QLatin1String("holds a NUL byte")))
                require(item.contains(QChar(u'\0')), "only an item that holds a NUL byte is refused for one", e.text);
            else
                require(e.text == keptError, "a table fails where a file that keeps every byte fails", e.text + QStringLiteral(" / ") + keptError);
            return 0;
        } catch (...) {
            fail("the field reader throws only its data error", QString());
        }
        require(f.itemsRead() == before + 1, "each read takes exactly one item");
    }
    return 0;
}
