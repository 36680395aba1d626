#pragma once
// The launcher: the way into the program. Every way out of it ends the
// program.

#include <QDialog>

#include <array>

class QLabel;

namespace ravo {

class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget *parent = nullptr);
    ~frmInfo() override;

    QWidget *cmdTambah() const { return buttons_[0]; }
    QWidget *cmdDaftar() const { return buttons_[1]; }
    QWidget *cmdEkspor() const { return buttons_[2]; }
    QWidget *cmdReset() const { return buttons_[3]; }
    QLabel *Label5() const { return tutup_; }

    // The events, as the user's actions raise them.
    void cmdTambah_Click();
    void cmdDaftar_Click();
    void cmdEkspor_Click();
    void cmdReset_Click();
    void Label5_Click();
    void Form_Click();

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QWidget *, 4> buttons_{};
    QLabel *tutup_ = nullptr;
};

// The reset: empties the proposals and the registered institution in one
// transaction (all or nothing). Failures reach the caller as db::DbError.
void hapusSemuaData();

// True when an institution is registered.
bool adaInstansi();

} // namespace ravo
