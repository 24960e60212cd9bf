// Damaged and unwritable data folders: a group number that names no column stops the
// table with a message naming its file; a data folder that cannot be written changes
// nothing the table does, since nothing is ever written there.
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/msgbox.h"
#include "shell/periodic/table/periodic.h"
#include "shell/periodic/table/model/plotmodel.h"
#include "shell/periodic/table/model/tablemodel.h"
#include "testing/flushevents.h"
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace zv::periodic { void registerTableWindows(); }

using namespace zv;
using namespace zv::periodic;

namespace {

// A copy of the real tables in a folder of its own.
bool copyTables(const QString& to) {
    if (!QDir(to).mkpath("dtxt")) return false;
    const QString real = dataRoot() + "/dtxt";
    for (const QString& f : QDir(real).entryList(QDir::Files))
        if (!QFile::copy(real + "/" + f, to + "/dtxt/" + f)) return false;
    return true;
}

// Item `k` (one a line) of the copy's table `file` replaced by `item`.
bool damageItem(const QString& root, const char* file, int k, const QByteArray& item) {
    QFile f(root + "/dtxt/" + file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    lines[k - 1] = item + "\r";
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(lines.join('\n')) > 0;
}

// The group number of element `k` replaced by `item` in the copy's gn.dt.
bool damageGroup(const QString& root, int k, const QByteArray& item) { return damageItem(root, "gn.dt", k, item); }

// Every file below a folder with its size, time and contents' hash.
QStringList tree(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi(p);
        QByteArray hash;
        if (fi.isFile()) {
            QFile f(p);
            if (f.open(QIODevice::ReadOnly)) hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        }
        out << QStringLiteral("%1 %2 %3 %4").arg(p).arg(fi.size()).arg(fi.lastModified().toMSecsSinceEpoch()).arg(QString::fromLatin1(hash));
    }
    out.sort();
    return out;
}

} // namespace

// The fuzzer's case: 1E+30 as a group number went through a 64-bit conversion it does
// not fit. Items that name no column of the table are refused, naming the file.
TEST(GroupNumbers, AnItemNamingNoColumnStopsTheTableNamingTheFile) {
    struct Case { int element; const char* item; };
    const Case cases[] = {{6, "1E+30"}, {6, "-1E+30"}, {26, "1e19"}, {1, "0"}, {92, "33"}, {50, "-3"}, {8, "32.6"}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(copyTables(dir.path()));
        ASSERT_TRUE(damageGroup(dir.path(), c.element, c.item));
        setDataRoot(dir.path());
        try {
            ElementData::load();
            ADD_FAILURE() << c.item << " was taken for a column";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.contains("dtxt\\gn.dt")) << e.text.toStdString();
            EXPECT_TRUE(e.text.contains(QStringLiteral("item %1 ").arg(c.element))) << e.text.toStdString();
        }
        setDataRoot(QString());
    }
    // The ends of the two lower rows and a fraction that rounds into the table are columns.
    for (const char* item : {"32", "1", "17.5", "0.5000001"}) {
        QTemporaryDir dir;
        ASSERT_TRUE(copyTables(dir.path()));
        ASSERT_TRUE(damageGroup(dir.path(), 6, item));
        setDataRoot(dir.path());
        EXPECT_NO_THROW(ElementData::load()) << item;
        setDataRoot(QString());
    }
}

TEST(GroupNumbers, TheWindowSaysSoOnceAndStaysShut) {
    registerTableWindows();
    QTemporaryDir dir;
    ASSERT_TRUE(copyTables(dir.path()));
    ASSERT_TRUE(damageGroup(dir.path(), 6, "1E+30"));
    std::vector<MsgRecord> msgs;
    setMsgHook([&](const MsgRecord& r) { msgs.push_back(r); return MsgResult::Ok; });
    setDataRoot(dir.path());
    Form* w = Forms::show("periodic");
    setDataRoot(QString());
    setMsgHook([](const MsgRecord&) { return MsgResult::Ok; });
    zv::flushEvents();
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(zv::periodic::periodic::existing(), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("gn.dt")) << msgs[0].text.toStdString();
}

// The density plot holds each density in single precision: a text whose number is finite
// as a double but not as a float (1e39) stops the table, naming the file, as one that
// overflows a double does. The largest single-precision value still reads. The panel
// shows the text as it stands, so a text that is no density (a negative zero, nan, a
// word the plot would draw at 0, a negative value other than the -10 mark) stops it too.
TEST(Densities, ATextBeyondSinglePrecisionOrNoDensityStopsTheTableNamingTheFile) {
    struct Case { const char* item; bool refused; };
    const Case cases[] = {{"\"1e39\"", true},     {"\"-1e39\"", true},   {"\"3.5e38 g\"", true}, {"\"1e400\"", true},
                          {"\"3.4e38\"", false}, {"\"1e-50\"", false}, {"\"n/a\"", true},      {"\"-0\"", true},
                          {"-0.0", true},           {"\"nan\"", true},    {"\"-5\"", true},       {"\"\"", true},
                          {"\"0\"", false},        {"\"2.70\"", false},  {"\"-10\"", false},     {"\"+7.9\"", false}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(copyTables(dir.path()));
        ASSERT_TRUE(damageItem(dir.path(), "atdens.dt", 26, c.item));
        setDataRoot(dir.path());
        try {
            const ElementData d = ElementData::load();
            EXPECT_FALSE(c.refused) << c.item << " was taken for a density";
            for (float v : atomicValues(d, AtomicItem::Density)) EXPECT_TRUE(std::isfinite(v)) << c.item;
        } catch (const DataError& e) {
            EXPECT_TRUE(c.refused) << e.text.toStdString();
            EXPECT_TRUE(e.text.contains("dtxt\\atdens.dt") && e.text.contains("item 26 ")) << e.text.toStdString();
        }
        setDataRoot(QString());
    }
}

// Read-only permissions do not stop root, so the test shows the stronger fact: working
// the table from a data folder leaves every file and time stamp there as it was. The
// folder is made read-only as well, which holds wherever the tests run as another user.
TEST(DataFolder, ThatCannotBeWrittenChangesNothing) {
    registerTableWindows();
    QTemporaryDir dir;
    ASSERT_TRUE(copyTables(dir.path()));
    const QString root = dir.path();
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(root + "/dtxt", readOnly);
    const QStringList before = tree(root);
    std::vector<MsgRecord> msgs;
    setMsgHook([&](const MsgRecord& r) { msgs.push_back(r); return MsgResult::Ok; });
    setDataRoot(root);
    auto* w = zv::periodic::periodic::show();
    ASSERT_NE(w, nullptr);
    for (const char* typed : {"carbon", "26", "Sn", "6.5"}) {
        w->text1->setText(typed);
        w->text1_KeyPress(13);
    }
    w->unload();
    zv::flushEvents();
    setDataRoot(QString());
    setMsgHook([](const MsgRecord&) { return MsgResult::Ok; });
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(tree(root), before);
    QFile::setPermissions(root + "/dtxt", readOnly | QFileDevice::WriteOwner);
}
