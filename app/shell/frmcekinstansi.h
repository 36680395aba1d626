#pragma once
// The registration of the proposing institution: its kind, then the ministry,
// enterprise or province, and for a district-level regional government the
// district or city. The window closes only by a complete save.

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace ravo {

class frmCekInstansi : public QDialog {
    Q_OBJECT
public:
    explicit frmCekInstansi(QWidget *parent = nullptr);
    ~frmCekInstansi() override;

    QComboBox *cboInstansi(int index) const { return cbo_.at(static_cast<std::size_t>(index)); }
    QLabel *lblInstansi(int index) const { return lbl_.at(static_cast<std::size_t>(index)); }
    QRadioButton *optPemda(int index) const { return opt_.at(static_cast<std::size_t>(index)); }
    QLineEdit *txt(int index) const { return txt_.at(static_cast<std::size_t>(index)); }
    QLabel *lblIDInstansi() const { return lblID_; }
    QWidget *cmd_Man(int) const { return simpan_; }

    // The events, as the user's actions raise them.
    void cboInstansi_Click(int index);
    void optPemda_Click();
    void cmd_Man_Click(int index);

    // Made by a complete save, the only way the window closes.
    bool saved() const { return saved_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void chooseKind();
    void chooseName();
    void chooseDistrict();
    // Finds the row of the chosen item by its key and copies its name.
    void lookUp(const QString &table, const QString &keyColumn, QComboBox *combo, QLineEdit *target, int column);
    void save();
    QString summary() const;

    std::array<QComboBox *, 3> cbo_{};
    std::array<QLabel *, 3> lbl_{};
    std::array<QRadioButton *, 2> opt_{};
    std::array<QLineEdit *, 4> txt_{};
    QLabel *lblID_ = nullptr;
    QLabel *label2_ = nullptr;
    QWidget *simpan_ = nullptr;
    bool saved_ = false;
};

} // namespace ravo
