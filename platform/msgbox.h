#pragma once
// Message boxes and input boxes. Every window asks through these, so that headless
// tests can answer them (a modal box would block a test run).
#include <QString>
#include <functional>

class QWidget;

namespace zv {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Stop, Exclamation, Information, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

// Title defaults to the program's title (the application name).
MsgResult msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 const QString& title = QString());

// Returns false when the user cancels; `answer` then stays empty.
bool inputBox(const QString& prompt, const QString& title, const QString& defaultText, QString& answer);

// Test hooks: a replacement answers every box. Each call is recorded.
struct MsgRecord { QString text, title; MsgButtons buttons; MsgIcon icon; };
using MsgHook = std::function<MsgResult(const MsgRecord&)>;
using InputHook = std::function<bool(const QString& prompt, const QString& title, QString& answer)>;
void setMsgHook(MsgHook h);
void setInputHook(InputHook h);

} // namespace zv
