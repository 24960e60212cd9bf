#pragma once
// Message boxes and input boxes: a message shown until the student answers it, and a line of
// text asked for. Every window asks through these, so that headless tests can answer them
// (a box that waits for its answer would block a test run).
#include <QString>
#include <functional>

class QWidget;

namespace zv {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Error, Warning, Information, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Title defaults to the program's title (the application name).
MessageAnswer showMessage(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None, const QString& title = QString());

// Returns false when the user cancels; `answer` then stays empty.
bool askText(const QString& prompt, const QString& title, const QString& defaultText, QString& answer);

// Test hooks: a replacement answers every box in place of the student.
struct ShownMessage { QString text, title; MessageButtons buttons; MessageIcon icon; };
using MessageHook = std::function<MessageAnswer(const ShownMessage&)>;
using AskTextHook = std::function<bool(const QString& prompt, const QString& title, QString& answer)>;
void setMessageHook(MessageHook h);
void setAskTextHook(AskTextHook h);

} // namespace zv
