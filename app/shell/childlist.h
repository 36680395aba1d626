#pragma once
// One child list of a proposal as the entry windows show it: a report-view
// list of the child table's rows with its toolbar (add, separator, delete,
// a keyless last button), the detail dialog that adds or changes a row, and
// the refresh that follows every dialog and deletion. Every child list of the
// wizard steps and of the edit form is one of these, set up by a ChildListMember.

#include "app/shell/entrystate.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QTreeWidget;
class QWidget;

namespace ravo {

class Toolbar;

struct ChildListColumn {
    QString header;
    int widthTwips = 0; // 0: hidden by width, as the design's key columns
    bool right = false;
};

struct ChildListMember {
    QString list;    // "lstInstansiPelaksana"
    QString toolbar; // "tbHardware"
    std::vector<ChildListColumn> columns;
    // The rows of one proposal; its one parameter is the proposal's key.
    QString query;     // "SELECT * FROM tInstansiPelaksana WHERE IDUSulan = ?"
    QString table;     // "tInstansiPelaksana", for deleting
    QString keyColumn; // "IDInstansiPelaksana"
    std::vector<int> amountColumns; // sub-items shown as whole amounts
    QString dialog;                 // "frmInstansiPelaksana"
    bool EntryState::*addFlag = nullptr;
    bool editOnDoubleClick = false;  // a double-click or Enter opens the dialog on the row
    bool refreshOnAnyButton = false; // the keyless last button refreshes too
    // The widths are the design's: a header they cut keeps its width and
    // tells its whole text in its tooltip. Other widths grow to the header.
    bool widthsFixed = false;
};

// The toolbar's buttons by position.
inline constexpr int kTambahButton = 1;
inline constexpr int kHapusButton = 3;
inline constexpr int kKeluarButton = 4;

class ChildList : public QObject {
    Q_OBJECT
public:
    // Builds the list and its toolbar inside page, in twips. The proposal's
    // key comes from proposalId (the opener's txt(0) when none is given).
    // The dialog is opened by name over window.
    ChildList(QWidget *window, QWidget *page, ChildListMember member, QRect listTwips, QRect toolbarTwips,
              std::function<std::optional<std::int64_t>()> proposalId = {});

    const ChildListMember &member() const { return member_; }
    QTreeWidget *list() const { return list_; }
    Toolbar *toolbar() const { return toolbar_; }

    // The events, as the user raises them; Enter on the list is a DblClick.
    void ButtonClick(const QString &key, int position);
    void DblClick();

    // Reloads the rows, stripes them, shows the amounts as whole numbers, and
    // enables the list and its delete button only when it holds a row.
    void refresh();

    // Whether a row can be added (step I: only once the proposal has its row).
    void setAddEnabled(bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitHeaders();
    void add();
    void edit();
    void remove();

    QWidget *window_;
    ChildListMember member_;
    std::function<std::optional<std::int64_t>()> proposalId_;
    QTreeWidget *list_ = nullptr;
    Toolbar *toolbar_ = nullptr;
};

} // namespace ravo
