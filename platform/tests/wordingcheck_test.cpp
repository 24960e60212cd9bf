// The wording check's reading of captions side by side (testing/wordingcheck.h): two captions
// on one line closer than a blank read as one text, and a blank apart read as two.
#include "platform/kit.h"
#include "testing/controltexts.h"
#include "testing/wordingcheck.h"
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace zv;

// A count "3" and a symbol "C" on one line, the symbol's text a blank (less a pixel) after
// the count's: a blank apart they read "3 C", closer they read "3C", a mass number.
TEST(WordingCheck, TwoCaptionsReadAsOneOnlyCloserThanABlank) {
    const int blank = QFontMetrics(kit::face()).horizontalAdvance(QLatin1Char(' '));
    ASSERT_GT(blank, 1);
    const QString fault = QStringLiteral("count \"3\": beside symbol \"C\" reads as one: a count before an element's "
                                         "symbol, read as its mass number (\"3C\")");
    for (const int gap : {blank - 1, blank}) {
        SCOPED_TRACE(gap);
        Form form(QStringLiteral("page"));
        form.setClientSizeTwips(4500, 1500);
        Label* count = kit::label(form.client(), "count", "3", 1500, 600, 300, 255);
        Label* symbol = kit::label(form.client(), "symbol", "C", 2400, 600, 300, 255);
        form.show();
        // The symbol moved so that its text starts `gap` pixels after the count's ends.
        const QRect after = textsArea(count, &form), text = textsArea(symbol, &form);
        symbol->move(symbol->x() + after.right() + 1 + gap - text.left(), symbol->y());
        ASSERT_EQ(textsArea(symbol, &form).left() - after.right() - 1, gap);
        QStringList faults;
        for (const ReadingFault& f : wordingFaults(&form)) faults << describe(f);
        EXPECT_EQ(faults, gap < blank ? QStringList{fault} : QStringList()) << faults.join('\n').toStdString();
    }
}
