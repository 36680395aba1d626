#pragma once
// Sample reports for the layout and its PDF.

#include "platform/report/report.h"

#include <QString>

#include <memory>

namespace ravo::testing {

// One word of n characters without a blank, as a pasted code would be;
// capitals and digits, which no font joins into ligatures.
inline QString oneWord(int n)
{
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString word;
    word.reserve(n);
    for (int i = 0; i < n; ++i)
        word += alphabet[i % alphabet.size()];
    return word;
}

// A report of one long text, without a label.
inline std::unique_ptr<report::Report> memoReport(const QString &text)
{
    using namespace report;
    auto r = std::make_unique<Report>(QStringLiteral("r"), QStringLiteral("r.ttx"),
                                      std::vector<FieldDef>{{"Teks", FieldType::Memo, 0}});
    r->setDataSource(RowSet{1, {{text}}});
    r->addSection(QStringLiteral("Section1")).elements = {Element::memo(QString(), 0)};
    return r;
}

} // namespace ravo::testing
