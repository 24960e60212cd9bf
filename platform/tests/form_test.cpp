#include "datapaths.h"
#include "fieldfile.h"
#include "form.h"
#include "msgbox.h"
#include <QTemporaryDir>
#include <QFile>
#include <QDir>
#include <gtest/gtest.h>

using namespace zv;

namespace {
class probe : public FormT<probe> {
public:
    probe() : FormT("probe") {}
    static inline bool failLoad = false;
    static inline int loads = 0, unloads = 0;
    void Form_Load() override {
        ++loads;
        if (failLoad) throw DataError("dtxt\\x.dt is missing");
    }
    void Form_Unload(bool&) override { ++unloads; }
};
} // namespace

TEST(Form, SingleInstanceLoadUnloadAndFailure) {
    probe::loads = probe::unloads = 0;
    probe* a = probe::load();
    EXPECT_EQ(probe::load(), a);
    EXPECT_EQ(probe::loads, 1);
    a->unload();
    a->unload();  // guarded: runs Form_Unload once
    EXPECT_EQ(probe::unloads, 1);
    EXPECT_EQ(probe::existing(), nullptr);
    probe* b = probe::load();  // created afresh
    EXPECT_EQ(probe::loads, 2);
    b->unload();

    std::vector<QString> msgs;
    setMsgHook([&](const MsgRecord& r) { msgs.push_back(r.text); return MsgResult::Ok; });
    probe::failLoad = true;
    EXPECT_EQ(probe::load(), nullptr);
    EXPECT_EQ(probe::existing(), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].contains("x.dt"));
    probe::failLoad = false;
    setMsgHook([](const MsgRecord&) { return MsgResult::Ok; });
}

TEST(Form, DisabledWindowIgnoresClose) {
    probe* p = probe::load();
    p->show();
    p->setEnabled(false);
    p->close();
    EXPECT_EQ(probe::existing(), p);
    p->setEnabled(true);
    p->close();
    EXPECT_EQ(probe::existing(), nullptr);
}

TEST(DataPaths, CaseInsensitiveAndConfined) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("dtxt");
    QFile f(dir.path() + "/dtxt/atsym.dt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"H\"\r\n");
    f.close();
    setDataRoot(dir.path());
    EXPECT_EQ(dataPath("dtxt\\Atsym.dt"), dir.path() + "/dtxt/atsym.dt");
    EXPECT_EQ(dataPath("DTXT\\ATSYM.DT"), dir.path() + "/dtxt/atsym.dt");
    EXPECT_TRUE(dataPath("dtxt\\..\\..\\etc\\passwd").isEmpty());
    EXPECT_TRUE(dataPath("dtxt").isEmpty());  // a folder is not a data file
    setDataRoot(QString());
}
