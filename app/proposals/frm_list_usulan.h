#pragma once
// The list of every stored proposal with its English title and its three
// amounts, the registered institution, the count and the totals; the way to
// add, edit, delete and print a proposal. The edit form and the report take
// their proposal from the list's selected item.

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QWidget;

namespace ravo {

class Toolbar;

// The institution line of the list from the first registration row: kind,
// name (or province), district (one blank when none). No row, no text.
QString institutionText(const std::optional<std::array<QString, 3>> &registration);

class frm_List_Usulan : public QDialog {
    Q_OBJECT
public:
    // Loading opens a new connection; when it cannot be opened the program
    // ends there.
    explicit frm_List_Usulan(QWidget *parent = nullptr);
    ~frm_List_Usulan() override;

    Toolbar *tbHardware() const { return tbHardware_; }
    QTreeWidget *lst_Usulan() const { return lst_; }
    // 0 institution, 1 count, 2 loan, 3 grant, 4 counterpart funds.
    QLabel *lbl(int index) const { return lbl_.at(static_cast<std::size_t>(index)); }
    QLineEdit *txtFormatCurr() const { return txtFormatCurr_; }
    QLineEdit *txtKU() const { return txtKU_; }

    // The toolbar's click, by the button's key.
    void tbHardware_ButtonClick(const QString &key);

    // Fill, stripe, totals, amounts and institution, on the open connection.
    void refresh();

    // The key of the selected proposal; nothing without a selected item.
    std::optional<std::int64_t> selectedId() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    void fill();
    void totals();
    void formatAmounts();
    void showInstitution();
    void deleteSelected();

    Toolbar *tbHardware_ = nullptr;
    QTreeWidget *lst_ = nullptr;
    std::array<QLabel *, 5> lbl_{};
    QLineEdit *txtFormatCurr_ = nullptr;
    QLineEdit *txtKU_ = nullptr;
    // The amounts of each row as stored (loan, grant, counterpart funds).
    std::vector<std::array<std::optional<std::int64_t>, 3>> amounts_;
};

} // namespace ravo
