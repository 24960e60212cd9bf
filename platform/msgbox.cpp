#include "platform/msgbox.h"
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace zv {
namespace {
MsgHook& msgHook() { static MsgHook h; return h; }
InputHook& inputHook() { static InputHook h; return h; }
} // namespace

void setMsgHook(MsgHook h) { msgHook() = std::move(h); }
void setInputHook(InputHook h) { inputHook() = std::move(h); }

MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    QString t = title.isEmpty() ? QApplication::applicationName() : title;
    if (msgHook()) return msgHook()({text, t, buttons, icon});
    QMessageBox box;
    box.setWindowTitle(t);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::None: break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return MsgResult::Ok;
    }
}

bool inputBox(const QString& prompt, const QString& title, const QString& defaultText, QString& answer) {
    QString t = title.isEmpty() ? QApplication::applicationName() : title;
    if (inputHook()) return inputHook()(prompt, t, answer);
    bool ok = false;
    QString s = QInputDialog::getText(nullptr, t, prompt, QLineEdit::Normal, defaultText, &ok);
    answer = ok ? s : QString();
    return ok;
}

} // namespace zv
