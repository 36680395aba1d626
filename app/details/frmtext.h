#pragma once
// The long-text editor: one justification text of the proposal, taken from
// the box of its opener that the DetailTeks flags name and written back
// there on "Simpan", with a live word count against the limit of 250.

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;

namespace ravo {

class MultiLineBox;

// The text the editor works on: the first flag set (k from 0), the box
// txt(n) of the opener, and the title.
struct LongTextTarget {
    int k = 0;
    int n = 0;
    QString title;
};
std::optional<LongTextTarget> longTextTarget();

// "Penggunaan kata sebanyak : N dari 250 kata." for a CR LF text.
QString wordCountCaption(const QString &text);

class frmText : public QDialog {
    Q_OBJECT
public:
    explicit frmText(QWidget *parent = nullptr);
    ~frmText() override;

    QLabel *lblJudul() const { return judul_; }
    QLabel *lblTutup() const { return tutup_; }
    QLabel *lblInfo() const { return info_; }
    MultiLineBox *richDetail() const { return detail_; }
    QWidget *cmd_Simpan() const { return simpan_; }

    // Recounts the text and rewrites lblInfo.
    void HitungKata();

    // The events, as the user raises them.
    void cmd_Simpan_Click();
    void lblTutup_Click();

    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The opener's box for the target; null when the opener is not loaded.
    static QWidget *openerBox(const LongTextTarget &target);

    QLabel *judul_ = nullptr;
    QLabel *tutup_ = nullptr;
    QLabel *info_ = nullptr;
    MultiLineBox *detail_ = nullptr;
    QWidget *simpan_ = nullptr;
    bool closing_ = false;
};

} // namespace ravo
