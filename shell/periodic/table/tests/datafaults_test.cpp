// Damaged and unwritable data folders: a group number that names no column stops the
// table with a message naming its file; a data folder that cannot be written changes
// nothing the table does, since nothing is ever written there.
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/messages.h"
#include "shell/periodic/table/periodic.h"
#include "shell/periodic/table/model/plotmodel.h"
#include "shell/periodic/table/model/tablemodel.h"
#include "testing/flushevents.h"
#include "testing/windowtest.h"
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

using DataFolder = zv::WindowTest::DataFolder;

// A copy of the real tables whose table `file` (one item a line) has item `k` replaced by `item`.
bool damaged(DataFolder& data, const char* file, int k, const QByteArray& item) {
    return data.copy({QStringLiteral("dtxt")}) && data.replaceLine(QStringLiteral("dtxt/") + QLatin1String(file), k, item);
}

// The message a damaged table stops the load with, empty when the tables load.
QString loadFault(DataFolder& data) {
    try {
        data.with([] { return ElementData::load(); });
    } catch (const DataError& e) {
        return e.text;
    }
    return QString();
}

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
        DataFolder data;
        ASSERT_TRUE(damaged(data, "gn.dt", c.element, c.item));
        const QString fault = loadFault(data);
        EXPECT_FALSE(fault.isEmpty()) << c.item << " was taken for a column";
        // Named as it lies in the data folder, as the messages of a missing table name it.
        EXPECT_TRUE(fault.startsWith("The data file \"dtxt/gn.dt\" is damaged: ")) << fault.toStdString();
        EXPECT_TRUE(fault.contains(QStringLiteral("item %1 ").arg(c.element))) << fault.toStdString();
    }
    // The ends of the two lower rows and a fraction that rounds into the table are columns.
    for (const char* item : {"32", "1", "17.5", "0.5000001"}) {
        DataFolder data;
        ASSERT_TRUE(damaged(data, "gn.dt", 6, item));
        EXPECT_EQ(loadFault(data), QString()) << item;
    }
}

TEST(GroupNumbers, TheWindowSaysSoOnceAndStaysShut) {
    registerTableWindows();
    DataFolder data;
    ASSERT_TRUE(damaged(data, "gn.dt", 6, "1E+30"));
    zv::WindowTest::RecordedMessages msgs;
    Form* w = data.with([] { return Forms::show("periodic"); });
    zv::flushEvents();
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(zv::periodic::periodic::existing(), nullptr);
    ASSERT_EQ(msgs.seen.size(), 1u);
    EXPECT_TRUE(msgs.seen[0].text.contains("dtxt/gn.dt")) << msgs.seen[0].text.toStdString();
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
        DataFolder data;
        ASSERT_TRUE(damaged(data, "atdens.dt", 26, c.item));
        try {
            const ElementData d = data.with([] { return ElementData::load(); });
            EXPECT_FALSE(c.refused) << c.item << " was taken for a density";
            for (float v : atomicValues(d, AtomicItem::Density)) EXPECT_TRUE(std::isfinite(v)) << c.item;
        } catch (const DataError& e) {
            EXPECT_TRUE(c.refused) << e.text.toStdString();
            EXPECT_TRUE(e.text.startsWith("The data file \"dtxt/atdens.dt\" is damaged: item 26 ")) << e.text.toStdString();
        }
    }
}

// Read-only permissions do not stop root, so the test shows the stronger fact: working
// the table from a data folder leaves every file and time stamp there as it was. The
// folder is made read-only as well, which holds wherever the tests run as another user.
TEST(DataFolder, ThatCannotBeWrittenChangesNothing) {
    registerTableWindows();
    DataFolder data;
    ASSERT_TRUE(data.copy({QStringLiteral("dtxt")}));
    const QString root = data.path();
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(root + "/dtxt", readOnly);
    const QStringList before = tree(root);
    zv::WindowTest::RecordedMessages msgs;
    data.use();
    auto* w = zv::periodic::periodic::show();
    ASSERT_NE(w, nullptr);
    for (const char* typed : {"carbon", "26", "Sn", "6.5"}) {
        w->text1->setText(typed);
        w->text1_KeyPress(13);
    }
    w->unload();
    zv::flushEvents();
    EXPECT_TRUE(msgs.seen.empty());
    EXPECT_EQ(tree(root), before);
    QFile::setPermissions(root + "/dtxt", readOnly | QFileDevice::WriteOwner);
}

// The ion shown beside an ionic radius must be one of that element: an edited irion.dt
// that puts another element's ion, a word or a bare charge there stops the table, naming
// the file and the item; an empty text (no ion) and another ion of the element read.
TEST(RadiusIons, AnItemThatIsNoIonOfItsElementStopsTheTableNamingTheFile) {
    struct Case { int element; const char* item; bool refused; };
    const Case cases[] = {{6, "\"Si4+\"", true},  {6, "\"4+\"", true},     {6, "\"nan\"", true},
                          {26, "\"Fe3+ \"", true}, {26, "\"Fe2+\"", false}, {6, "\"\"", false},
                          {7, "\"N3-, CN 6\"", false}, {17, "Cl-", false}};
    for (const Case& c : cases) {
        DataFolder data;
        ASSERT_TRUE(damaged(data, "irion.dt", c.element, c.item));
        const QString fault = loadFault(data);
        EXPECT_EQ(!fault.isEmpty(), c.refused) << c.item << ": " << fault.toStdString();
        if (c.refused) {
            EXPECT_TRUE(fault.startsWith(QStringLiteral("The data file \"dtxt/irion.dt\" is damaged: item %1 ").arg(c.element)))
                << fault.toStdString();
            EXPECT_TRUE(fault.contains("\"dtxt/atsym.dt\"")) << fault.toStdString();
        }
    }
    // An edited symbol leaves the ions of the old one: the message names both tables, as
    // either may be the one changed.
    DataFolder data;
    ASSERT_TRUE(damaged(data, "atsym.dt", 6, "\"X\""));
    const QString fault = loadFault(data);
    EXPECT_TRUE(fault.contains("dtxt/irion.dt")) << fault.toStdString();
    EXPECT_TRUE(fault.contains("dtxt/atsym.dt")) << fault.toStdString();
    EXPECT_TRUE(fault.contains("\"C4+\"")) << fault.toStdString();
}
