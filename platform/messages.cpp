#include "platform/messages.h"
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace zv {
namespace {
MessageHook& messageHook() { static MessageHook h; return h; }
AskTextHook& askTextHook() { static AskTextHook h; return h; }
} // namespace

void setMessageHook(MessageHook h) { messageHook() = std::move(h); }
void setAskTextHook(AskTextHook h) { askTextHook() = std::move(h); }

MessageAnswer showMessage(const QString& text, MessageButtons buttons, MessageIcon icon, const QString& title) {
    QString t = title.isEmpty() ? QApplication::applicationName() : title;
    if (messageHook()) return messageHook()({text, t, buttons, icon});
    QMessageBox box;
    box.setWindowTitle(t);
    box.setText(text);
    switch (icon) {
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::None: break;
    }
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Ok;
    }
}

bool askText(const QString& prompt, const QString& title, const QString& defaultText, QString& answer) {
    QString t = title.isEmpty() ? QApplication::applicationName() : title;
    if (askTextHook()) return askTextHook()(prompt, t, answer);
    bool ok = false;
    QString s = QInputDialog::getText(nullptr, t, prompt, QLineEdit::Normal, defaultText, &ok);
    answer = ok ? s : QString();
    return ok;
}

} // namespace zv
