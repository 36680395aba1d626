/*
 * Fills combo boxes, text boxes and tree lists from queries on KoneksiData, deletes a row after
 * confirmation, and stripes lists. Each query helper opens its own keyset recordset with the given
 * bound parameters. firstValue and the combo fillers call fieldName on the requested column before
 * reading, so a bad column fails even when no row comes back. The combo fillers block the combo's
 * signals while replacing items and leave nothing selected.
 */
#include "app/shell/modload.h"

#include "app/shell/koneksi.h"
#include "app/shell/msgbox.h"
#include "platform/gdi/color.h"

#include <QColor>
#include <QComboBox>
#include <QPalette>
#include <QSignalBlocker>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

namespace ravo {

namespace {

// Reads the column as UTF-8 bytes, taking the size from the string rather than from a terminator.
QString text(const db::Recordset &rs, int column)
{
    const std::string v = rs.value(column);
    return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

// Column `column` of the query's first row; empty when it returns none.
QString firstValue(const QString &query, int column, const db::Params &params)
{
    db::Recordset rs(KoneksiData);
    rs.open(query.toStdString(), params, db::CursorType::Keyset, db::LockType::Optimistic);
    rs.fieldName(column); // a wrong position fails even without rows
    return rs.eof() ? QString() : text(rs, column);
}

} // namespace

void IsiTeksCombo(const QString &query, QComboBox *combo, int column, const db::Params &params)
{
    const QString value = firstValue(query, column, params);
    if (combo->isEditable()) {
        combo->setEditText(value);
        return;
    }
    // A pick-only combo can show only one of its items; a stale choice must
    // not stay on screen when none has the text.
    combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly));
}

void IsiCombo(const QString &query, QComboBox *combo, int column, const db::Params &params)
{
    db::Recordset rs(KoneksiData);
    rs.open(query.toStdString(), params, db::CursorType::Keyset, db::LockType::Optimistic);
    rs.fieldName(column);
    // All rows are read before the combo is touched, so a query that fails midway leaves the old
    // items in place.
    QStringList items;
    for (; !rs.eof(); rs.moveNext())
        items << text(rs, column);
    // Filling is no choice of the user's: nothing may react to it.
    QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
}

void IsiComboKunci(const QString &query, QComboBox *combo, int column, const db::Params &params)
{
    db::Recordset rs(KoneksiData);
    rs.open(query.toStdString(), params, db::CursorType::Keyset, db::LockType::Optimistic);
    rs.fieldName(column);
    QSignalBlocker block(combo);
    combo->clear();
    for (; !rs.eof(); rs.moveNext())
        combo->addItem(text(rs, column), QVariant::fromValue(static_cast<qlonglong>(QString::fromStdString(rs.value(0)).toLongLong())));
    combo->setCurrentIndex(-1);
}

void IsiKabKota(QComboBox *combo, std::int64_t province)
{
    // Column 2 of tKabKota is shown, and kNameOrder sorts the rows by name.
    IsiComboKunci(QStringLiteral("SELECT * FROM tKabKota WHERE IDPropinsi = ?") + QLatin1String(kNameOrder), combo, 2,
                  {province});
}

QString chosenKeyText(const QComboBox *combo)
{
    const QVariant key = combo->currentData();
    // With no current item currentData is invalid, which gives an empty string rather than "0".
    return key.isValid() ? QString::number(key.toLongLong()) : QString();
}

void IsiTeks(const QString &query, QWidget *textBox, int column, const db::Params &params)
{
    const QString value = firstValue(query, column, params);
    // A widget with a "text" property, such as a line edit, gets that one; any other widget gets
    // "plainText".
    const char *property = textBox->metaObject()->indexOfProperty("text") >= 0 ? "text" : "plainText";
    textBox->setProperty(property, value);
}

void IsiListView(const QString &query, QTreeWidget *list, const db::Params &params)
{
    db::Recordset rs(KoneksiData);
    rs.open(query.toStdString(), params, db::CursorType::Keyset, db::LockType::Default);
    list->clear();
    const int columns = rs.fieldCount();
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(rs.recordCount()));
    QStringList row;
    for (; !rs.eof(); rs.moveNext()) {
        row.clear();
        for (int i = 0; i < columns; ++i)
            row << text(rs, i);
        // Prepending reverses the order, so rows A, B, C are shown as C, B, A. All rows are
        // inserted in one call after the loop.
        items.prepend(new QTreeWidgetItem(row));
    }
    list->insertTopLevelItems(0, items);
}

bool HapusData(const QString &table, const QString &keyColumn, std::int64_t id)
{
    // The reply to the confirmation box must equal vbYes; any other reply deletes nothing.
    if (XMsgBox(QStringLiteral("Perhatian.\nApakah Anda yakin untuk menghapus data ini?"), 36, QStringLiteral("RAVO")) != vbYes)
        return false;
    db::Recordset rs(KoneksiData);
    // The whole table is opened by name, and the row is located with find on keyColumn.
    rs.open(table.toStdString(), {}, db::CursorType::Keyset, db::LockType::Optimistic);
    if (!rs.find(keyColumn.toStdString(), id)) {
        rs.close();
        XMsgBox(QStringLiteral("Data tidak ditemukan."), 48, QStringLiteral("RAVO"));
        return false;
    }
    rs.deleteCurrent();
    rs.close();
    XMsgBox(QStringLiteral("Data telah berhasil dihapus."), 64, QStringLiteral("RAVO"));
    return true;
}

void WarnaBarisListView(QWidget *, QTreeWidget *list, std::uint32_t colour1, std::uint32_t colour2)
{
    if (!list || list->topLevelItemCount() == 0)
        return;
    QPalette palette = list->palette();
    // Base colours the first row and AlternateBase the second, alternating from there.
    palette.setColor(QPalette::Base, QColor(gdi::toQRgb(colour1)));
    palette.setColor(QPalette::AlternateBase, QColor(gdi::toQRgb(colour2)));
    list->setPalette(palette);
    list->setAlternatingRowColors(true);
}

} // namespace ravo
