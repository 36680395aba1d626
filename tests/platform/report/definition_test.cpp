/*
 * Checks how a Report binds its data and finds its objects. A data source binds to the report's
 * fields by column position; it may carry more columns than there are fields, but not fewer.
 * twoFields builds the shared fixture of two fields and four named objects with identifiers 100 to
 * 103.
 */
#include "platform/report/report.h"

#include <gtest/gtest.h>

namespace ravo::report {
namespace {

std::unique_ptr<Report> twoFields()
{
    auto r = std::make_unique<Report>(QStringLiteral("r"), QStringLiteral("r.ttx"),
                                      std::vector<FieldDef>{{"A", FieldType::Text, 10}, {"B", FieldType::Currency, 8}});
    r->addText(QStringLiteral("Judul"), 100, QStringLiteral("awal"));
    r->addBox(QStringLiteral("Kotak"), 101);
    r->addSubreport(QStringLiteral("sub"), 102, QStringLiteral("s.ttx"), {{"X", FieldType::Memo, 0}});
    // Bound to field B, the second of the two, so its field index is 1.
    r->addFieldObject(QStringLiteral("B"), 103);
    return r;
}

// The first argument is the column count, which is checked against the field count. std::nullopt
// marks a null cell.
RowSet rows(int columns, std::vector<std::vector<std::optional<QString>>> values)
{
    return RowSet{columns, std::move(values)};
}

TEST(ReportDefinition, BindsByPositionAndKeepsExtraColumnsUnread)
{
    auto r = twoFields();
    r->setDataSource(rows(3, {{QStringLiteral("x"), QStringLiteral("12.5"), QStringLiteral("extra")},
                              {QStringLiteral("y"), std::nullopt, QStringLiteral("z")}}));
    ASSERT_EQ(r->rowCount(), 2);
    EXPECT_EQ(r->value(0, 1), QStringLiteral("12.5"));
    EXPECT_EQ(r->value(1, 0), QStringLiteral("y"));
    // A null cell reads as an empty QString, and so does a row past the end.
    EXPECT_TRUE(r->isNull(1, 1));
    EXPECT_EQ(r->value(1, 1), QString());
    EXPECT_EQ(r->value(5, 0), QString());
}

TEST(ReportDefinition, RefusesASourceWithFewerColumnsAndKeepsNoRows)
{
    auto r = twoFields();
    r->setDataSource(rows(2, {{QStringLiteral("old"), QStringLiteral("1")}}));
    // The refused source throws ReportError and leaves the report with no rows at all, not the old
    // ones.
    EXPECT_THROW(r->setDataSource(rows(1, {{QStringLiteral("new")}})), ReportError);
    EXPECT_EQ(r->rowCount(), 0);
}

TEST(ReportDefinition, DiscardingSavedDataLeavesNoRows)
{
    auto r = twoFields();
    r->setDataSource(rows(2, {{QStringLiteral("a"), QStringLiteral("1")}}));
    // Discarding drops the rows but keeps the column count.
    r->discardSavedData();
    EXPECT_EQ(r->rowCount(), 0);
    EXPECT_EQ(r->data().columns, 2);
}

TEST(ReportDefinition, ObjectsFoundByNameAndByIdentifier)
{
    auto r = twoFields();
    EXPECT_EQ(r->textById(100), r->text(QStringLiteral("Judul")));
    EXPECT_EQ(r->text(QStringLiteral("Judul"))->text, QStringLiteral("awal"));
    EXPECT_EQ(r->boxById(101), r->box(QStringLiteral("Kotak")));
    EXPECT_EQ(r->box(QStringLiteral("Kotak"))->fillColour, 0xFFFFFFu);
    // openSubreport finds a sub-report by identifier. It gives nullptr for the id of another kind
    // of object, such as 100.
    EXPECT_EQ(r->openSubreport(102), r->subreport(QStringLiteral("sub")));
    EXPECT_EQ(r->subreport(QStringLiteral("sub"))->fields().size(), 1u);
    EXPECT_EQ(r->fieldObjectById(103)->field, 1);
    EXPECT_EQ(r->textById(999), nullptr);
    EXPECT_EQ(r->openSubreport(100), nullptr);
    const std::map<int, QString> expected = {{100, QStringLiteral("Judul")},
                                             {101, QStringLiteral("Kotak")},
                                             {102, QStringLiteral("sub")},
                                             {103, QStringLiteral("B")}};
    // objectIds maps each identifier to its object's name, across all four kinds of object.
    EXPECT_EQ(r->objectIds(), expected);
}

} // namespace
} // namespace ravo::report
