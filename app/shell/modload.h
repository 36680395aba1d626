#pragma once
// Moving data between the database and the input controls, and striped lists.
// Each query-taking helper opens its own recordset on KoneksiData, with the
// query's values as bound parameters; database failures reach the caller as
// db::DbError.

#include "platform/db/db.h"

#include <QString>

#include <cstdint>

class QComboBox;
class QTreeWidget;
class QWidget;

namespace ravo {

// Sets the combo box's text to column `column` of the first row (empty text
// when the query returns no row). A pick-only combo selects the item with that
// text, or none when no item has it.
void IsiTeksCombo(const QString &query, QComboBox *combo, int column, const db::Params &params = {});

// Replaces the combo box's list by column `column` of every row, in order;
// no item is left selected.
void IsiCombo(const QString &query, QComboBox *combo, int column, const db::Params &params = {});

// As IsiCombo, each item keeping the key of its row (column 0) as its data,
// by which the chosen row is found again.
void IsiComboKunci(const QString &query, QComboBox *combo, int column, const db::Params &params = {});

// The order of every list of names the user picks from (ministries,
// enterprises, provinces, districts): by name, without regard to case.
inline constexpr char kNameOrder[] = " ORDER BY NamaID COLLATE NOCASE";

// The districts and cities of one province, in that order, under their keys.
void IsiKabKota(QComboBox *combo, std::int64_t province);

// The key the chosen item of an IsiComboKunci combo keeps, as text; empty when
// none is chosen.
QString chosenKeyText(const QComboBox *combo);

// Sets the text of a text box to column `column` of the first row (empty when
// there is none), through its "text" property, else its "plainText" one; a
// multi-line box that keeps CR LF should offer "text".
void IsiTeks(const QString &query, QWidget *textBox, int column, const db::Params &params = {});

// Replaces the list's rows: one item per row, column 0 as its text and column
// i as sub-item i. Each row goes in at the top, so the list shows the rows in
// the reverse of the query's order.
void IsiListView(const QString &query, QTreeWidget *list, const db::Params &params = {});

// Asks for confirmation, then deletes the row of `table` whose `keyColumn`
// equals id. Returns true only when a row was deleted.
bool HapusData(const QString &table, const QString &keyColumn, std::int64_t id);

// Alternating row colours, starting with colour1 (colours are 0xBBGGRR).
// An empty list is left as it is.
void WarnaBarisListView(QWidget *window, QTreeWidget *list, std::uint32_t colour1, std::uint32_t colour2);

} // namespace ravo
