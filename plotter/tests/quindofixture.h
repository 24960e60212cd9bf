#pragma once
// The fixture of the data window's tests: Quindo's data window opened afresh for each test,
// message boxes, questions, file dialogs, the printer and Quit answered by the test and
// recorded, and every window closed after it; and the steps a student takes in the window.
#include "platform/messages.h"
#include "plotter/plotform.h"
#include "plotter/plotinstructions.h"
#include "plotter/xyin.h"
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quindo::test {

class Quindo : public ::testing::Test {
protected:
    void SetUp() override {
        zv::setMessageHook([this](const zv::ShownMessage& r) {
            msgs.push_back(r);
            if (answers.empty()) return answer;
            const zv::MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        });
        zv::setAskTextHook([this](const QString& prompt, const QString& title, QString& ans) {
            prompts.push_back(prompt + " | " + title);
            if (inputs.empty()) {
                ans.clear();
                return false;
            }
            ans = inputs.front();
            inputs.pop_front();
            return true;
        });
        xyin::fileDialogHook = [this](bool save, const QString&) { return save ? savePath : openPath; };
        xyin::printerAvailableHook = [] { return false; };
        zv::setQuitHandler([this] { ++quits; });
        w = Main();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        // Whatever the test typed is thrown away without a save.
        answer = zv::MessageAnswer::No;
        if (xyin* x = xyin::existing()) x->unload();
        EXPECT_EQ(xyin::existing(), nullptr) << "the data window stayed open";
        plotform::unloadIfLoaded();
        Instructions::unloadIfLoaded();
        aboutplot::unloadIfLoaded();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zv::setMessageHook([](const zv::ShownMessage&) { return zv::MessageAnswer::Ok; });
        zv::setAskTextHook(nullptr);
        zv::setQuitHandler([] {});
        xyin::fileDialogHook = nullptr;
        xyin::printerAvailableHook = nullptr;
    }

    void type(const QString& s) { QTest::keyClicks(w->Text1, s); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w->Text1, k, m); }
    // Types points through the editor: x, Shift+Enter, y, Shift+Enter, Enter.
    void typePoints(const std::vector<std::pair<QString, QString>>& pts) {
        for (const auto& [x, y] : pts) {
            type(x);
            key(Qt::Key_Return, Qt::ShiftModifier);
            type(y);
            key(Qt::Key_Return, Qt::ShiftModifier);
            key(Qt::Key_Return);
        }
    }
    // A click on a grid cell, as the student moves the editor there with the mouse.
    void clickCell(int row, int col) {
        const QRect r = w->Grid1->visualRect(w->gridModel->index(row, col));
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // A paste by the keys: Shift+Insert from the clipboard.
    void pasteByKeys(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_Insert, Qt::ShiftModifier);
    }
    // A paste by the mouse's middle button from the selection, as Qt delivers it: no key
    // is pressed or released. A platform without a selection (offscreen has none) gets the
    // very insertion that the editor makes on the middle button's release.
    void pasteByMouse(const QString& text) {
        QClipboard* c = QGuiApplication::clipboard();
        if (c->supportsSelection()) {
            c->setText(text, QClipboard::Selection);
            QTest::mouseClick(w->Text1, Qt::MiddleButton);
        } else {
            w->Text1->deselect();
            w->Text1->insert(text);
        }
    }
    void setPoints(const std::vector<std::pair<QString, QString>>& pts) {
        for (size_t r = 0; r < pts.size(); ++r) {
            w->setCellText(int(r), 1, pts[r].first);
            w->setCellText(int(r), 2, pts[r].second);
        }
    }
    void manualAxes(const QStringList& boxes) {
        w->chkauto->setValue(0);
        for (int i = 0; i < 6; ++i) w->txtplotinfo[i]->setText(boxes.value(i));
    }
    void showPlot() {
        w->chkplot->setEnabled(true);
        w->chkplot->setValue(1);
    }
    // The editor's centre lies inside the grid cell it edits, as the student sees them.
    bool editorOverCurrentCell() const {
        QRect cell = w->Grid1->visualRect(w->gridModel->index(w->currentRow(), w->currentCol()));
        cell.moveTopLeft(w->Grid1->viewport()->mapTo(w->client(), cell.topLeft()));
        return w->Text1->isVisible() && cell.contains(w->Text1->geometry().center());
    }
    QStringList texts() const {
        QStringList t;
        for (const auto& m : msgs) t << m.text;
        return t;
    }
    plotform* graph() const { return plotform::existing(); }

    xyin* w = nullptr;
    std::vector<zv::ShownMessage> msgs;
    zv::MessageAnswer answer = zv::MessageAnswer::Ok;
    std::deque<zv::MessageAnswer> answers;   // answers to the next boxes, one each, before `answer`
    std::deque<QString> inputs;
    QStringList prompts;
    QString openPath, savePath;
    int quits = 0;
};

} // namespace quindo::test
