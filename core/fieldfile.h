#pragma once
// The sequential field file: the text format of every data table and of the
// plotter's data files. Items are separated by commas or line ends; blanks before
// an item are skipped; a text item may stand in double quotes (which may then hold
// commas and blanks). Each read consumes exactly one item.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <stdexcept>

namespace zv {

// A data file that is missing, short or malformed. The message names the file
// and, where there is one, the item.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& msg, int itemNumber = 0, const QString& fault = QString())
        : std::runtime_error(msg.toStdString()), text(msg), item(itemNumber), itemFault(fault) {}
    QString text;
    // For a damaged item of a field file, its number and what is wrong with it ("\"abc\" is
    // not a number"), so that a reader whose items have a name of their own (the structure
    // file's records) can say it in its own sentence; 0 and empty for any other fault.
    int item = 0;
    QString itemFault;
};

// An item as a message quotes it: in double quotes, control characters written as
// escapes (\0, \t, \r, \n, \x1b), and an item longer than about 60 characters cut
// with "..." and its length, so that a damaged item never makes a message that fills
// the screen or shows rows of boxes.
QString quotedItem(const QString& item);

// The whole of the file at `path`. One that cannot be opened, or whose reading fails part
// way, throws DataError: "The <kind> "<shown>" cannot be read: <reason> (<path>)."
// (`openingApart` says "cannot be opened" for the first). Unchecked, a read error would
// pass for the end of the file, and a file a failing disk cuts short for a damaged one.
QByteArray readWholeFile(const QString& path, const QString& kind, const QString& shown, bool openingApart = false);

class FieldFile {
public:
    // What a NUL byte inside an item is. A table is text, so in a table it is damage (a
    // disk's or a copy's), refused like any other: the message names the file and the item.
    // A file that the user fills may keep every byte a field holds.
    enum class NulBytes { Refused, Kept };

    // Opens a data file by its program name ("dtxt\\atsym.dt"), resolved in the data folder.
    // Its name() is the file as it lies there ("dtxt/atsym.dt"), as every message gives it.
    // Every data table is read so: a NUL byte in an item is refused.
    static FieldFile openData(const QString& name);
    // Opens a file by its real path (the plotter's files, chosen by the user).
    static FieldFile openPath(const QString& path, NulBytes nul = NulBytes::Kept);
    // Reads from bytes already in memory; `name` is used in messages. A table's bytes are
    // read with NulBytes::Refused, as openData reads them.
    static FieldFile fromBytes(const QByteArray& bytes, const QString& name, NulBytes nul = NulBytes::Kept);

    QString readText();
    int16_t readInteger();   // whole number within -32768..32767
    float readSingle();      // finite, within single range
    double readDouble();     // finite
    QVariant readValue();    // quoted -> text; an unquoted number -> double; else text

    bool atEnd() const;      // no item left
    // True when a line end follows the last item. A file cut short in its last line (in
    // the middle of a number, say) has none; every table we write ends its last line.
    bool lastLineEnded() const;
    int itemsRead() const { return m_item; }
    QString name() const { return m_name; }
    void close() {}

private:
    struct Item { QString text; bool quoted = false; };
    Item next();
    [[noreturn]] void fail(const QString& what) const;
    void refuseNul(const QString& item) const;
    double number(const char* typeName);

    QByteArray m_data;
    int m_pos = 0;
    int m_itemsEnd = 0;  // just past the last byte that is not a trailing blank
    int m_item = 0;
    QString m_name;
    NulBytes m_nul = NulBytes::Kept;
};

} // namespace zv
