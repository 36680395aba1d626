/*
 * The registration window for the proposing institution. The combo boxes are filled step by step:
 * choosing a kind fills the second combo from its table, and choosing a name looks its row up and,
 * for a regional government, fills the third combo with districts. The choices go into hidden line
 * edits, and the last key looked up goes into a hidden label. save checks those texts, writes them
 * as a new row of zCekInstansi, and only then lets the dialog close. Each user action runs its
 * handler through guarded.
 */
#include "app/shell/frmcekinstansi.h"

#include "app/shell/designer.h"
#include "app/shell/glintelhost.h"
#include "app/shell/guard.h"
#include "app/shell/koneksi.h"
#include "app/shell/modload.h"
#include "app/shell/msgbox.h"
#include "app/shell/pictures.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace ravo {

using ui::place;

namespace {

// The kind names are compared with the first combo's text, and summary compares them with txt(1),
// so the list and these checks must use the same strings.
const QString kKL = QStringLiteral("Kementerian Negara/Lembaga");
const QString kPemda = QStringLiteral("PEMDA");
const QString kBUMN = QStringLiteral("BUMN");

// The province formed in 2012 is not offered.
constexpr int kProvinceLeftOut = 34;

QString columnText(const db::Recordset &rs, int column)
{
    return QString::fromStdString(rs.value(column));
}

// The stand-in font is wider than the design's, so a caption that fits one
// line there may wrap here: the label then grows downwards, into the room the
// design leaves below it, and shrinks back for a caption of one line.
void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    // The height never drops below 315 twips, the design's one-line height.
    label->resize(label->width(), std::max(twipsToPixels(315), label->heightForWidth(label->width())));
}

} // namespace

frmCekInstansi::frmCekInstansi(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmCekInstansi"));
    setFixedSize(twipsToPixels(8280), twipsToPixels(4440));
    setAutoFillBackground(false);

    label2_ = place(new QLabel(QStringLiteral("Pilih Instansi Pengusul"), this), QStringLiteral("Label2"), 360, 480, 7455, 495);
    QFont heading(QStringLiteral("DejaVu Sans"), 12);
    heading.setBold(true);
    label2_->setFont(heading);

    const char *const labels[] = {"Jenis Instansi :", "Tipe Instansi :", "Unit Eselon :"};
    const int tops[] = {1440, 2280, 2880};
    for (int i = 0; i < 3; ++i) {
        lbl_[i] = place(new QLabel(QString::fromUtf8(labels[i]), this), QStringLiteral("lblInstansi(%1)").arg(i), 360,
                        tops[i], 2175, 315);
        lbl_[i]->setWordWrap(true);
        cbo_[i] = ui::pickCombo(this, QStringLiteral("cboInstansi(%1)").arg(i), 2640, tops[i], 5175, 315);
        // activated fires only on the user's choice, so a setCurrentIndex elsewhere does not rerun
        // the handlers.
        connect(cbo_[i], &QComboBox::activated, this, [this, i] { guarded([&] { cboInstansi_Click(i); }); });
    }
    cbo_[0]->addItems({kKL, kPemda, kBUMN});
    // Starts with nothing chosen; the district row stays hidden until the district option is
    // chosen.
    cbo_[0]->setCurrentIndex(-1);
    lbl_[2]->hide();
    cbo_[2]->hide();

    opt_[0] = place(new QRadioButton(QStringLiteral("&Pemerintah Propinsi"), this), QStringLiteral("optPemda(0)"), 2640,
                    1860, 2415, 315);
    opt_[1] = place(new QRadioButton(QStringLiteral("&Pemerintah Kabupaten/Kota"), this), QStringLiteral("optPemda(1)"),
                    5100, 1860, 2895, 315);
    for (QRadioButton *o : opt_) {
        o->hide();
        // Tab enters the pair of options at the chosen one, from either side.
        o->setFocusPolicy(Qt::ClickFocus);
        connect(o, &QRadioButton::toggled, this, [this, o](bool on) {
            // Only the checked option takes Tab focus, so Tab lands on it from either side;
            // optPemda_Click runs when an option turns on, not when the other one turns off.
            o->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
            if (on)
                guarded([&] { optPemda_Click(); });
        });
    }
    // Tab follows the window from top to bottom: the level of the regional
    // government is chosen before its name.
    setTabOrder(cbo_[0], opt_[0]);
    setTabOrder(opt_[0], opt_[1]);
    setTabOrder(opt_[1], cbo_[1]);

    // Hidden fields holding the choices: txt(1) holds the kind, txt(2) the name and txt(3) the
    // district. A single space in txt(3) marks that no district is needed and passes the emptiness
    // check in save, which reads only txt(1) to txt(3).
    for (int i = 0; i < 4; ++i) {
        txt_[i] = new QLineEdit(this);
        txt_[i]->setObjectName(QStringLiteral("txt(%1)").arg(i));
        txt_[i]->hide();
    }
    // Receives column 0 of the last row lookUp found; chooseName reads it as the province key.
    lblID_ = new QLabel(QStringLiteral("Label7"), this);
    lblID_->setObjectName(QStringLiteral("lblIDInstansi"));
    lblID_->hide();

    simpan_ = createGlintelButtons(QStringLiteral("frmCekInstansi"), this,
                                   {{QStringLiteral("cmd_Man(0)"), [this] { cmd_Man_Click(0); }}})
                  .front();

    registerWindow(this);
}

frmCekInstansi::~frmCekInstansi()
{
    unregisterWindow(this);
}

void frmCekInstansi::reject()
{
    // Esc and the window manager have no way out of this window.
    if (saved_)
        QDialog::reject();
}

// Like reject, a close request is refused until a save has succeeded.
void frmCekInstansi::closeEvent(QCloseEvent *event)
{
    if (saved_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void frmCekInstansi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, pictures::registrationBackground(size()));
}

void frmCekInstansi::cboInstansi_Click(int index)
{
    switch (index) {
    case 0: chooseKind(); break;
    case 1: chooseName(); break;
    case 2: chooseDistrict(); break;
    default: break;
    }
}

void frmCekInstansi::chooseKind()
{
    lbl_[1]->show();
    cbo_[1]->show();
    lbl_[2]->hide();
    cbo_[2]->hide();
    opt_[0]->hide();
    opt_[1]->hide();
    txt_[2]->clear();
    txt_[3]->clear();
    const QString kind = cbo_[0]->currentText();
    if (kind == kKL) {
        setCaption(lbl_[1], kKL);
        // A ministry has no district, so txt(3) gets the single space that counts as filled.
        txt_[3]->setText(QStringLiteral(" "));
        IsiComboKunci(QStringLiteral("SELECT * FROM tKL") + QLatin1String(kNameOrder), cbo_[1], 1);
    } else if (kind == kPemda) {
        setCaption(lbl_[1], QStringLiteral("Pemerintah Propinsi"));
        setCaption(lbl_[2], QStringLiteral("Kabupaten/Kota"));
        opt_[0]->show();
        opt_[1]->show();
        txt_[3]->setText(QStringLiteral(" "));
        opt_[0]->setChecked(true);
        // Provinces are listed without the key kProvinceLeftOut, which is bound as the query's
        // parameter.
        IsiComboKunci(QStringLiteral("SELECT IDPropinsi, NamaID FROM tPropinsi WHERE IDPropinsi <> ?") +
                          QLatin1String(kNameOrder),
                      cbo_[1], 1, {kProvinceLeftOut});
    } else {
        setCaption(lbl_[1], kBUMN);
        IsiComboKunci(QStringLiteral("SELECT * FROM tBUMN") + QLatin1String(kNameOrder), cbo_[1], 1);
        txt_[3]->setText(QStringLiteral(" "));
    }
    txt_[1]->setText(kind);
}

void frmCekInstansi::chooseName()
{
    const QString kind = cbo_[0]->currentText();
    if (kind == kKL) {
        lookUp(QStringLiteral("tKL"), QStringLiteral("IDKL"), cbo_[1], txt_[2], 1);
    } else if (kind == kPemda) {
        // A district of the province chosen before is no district of this one.
        if (opt_[1]->isChecked())
            txt_[3]->clear();
        lookUp(QStringLiteral("tPropinsi"), QStringLiteral("IDPropinsi"), cbo_[1], txt_[2], 1);
        // This must follow lookUp, because the districts are filled for the key lookUp has just
        // written into the hidden label.
        IsiKabKota(cbo_[2], lblID_->text().toLongLong());
    } else {
        lookUp(QStringLiteral("tBUMN"), QStringLiteral("IDBUMN"), cbo_[1], txt_[2], 1);
    }
}

void frmCekInstansi::chooseDistrict()
{
    if (cbo_[0]->currentText() == kPemda)
        lookUp(QStringLiteral("tKabKota"), QStringLiteral("IDKabKota"), cbo_[2], txt_[3], 2);
}

void frmCekInstansi::optPemda_Click()
{
    if (opt_[1]->isChecked()) {
        lbl_[2]->show();
        cbo_[2]->show();
        // Choosing the district level drops the province choice and both texts, so a province and
        // a district must be chosen again before save passes.
        cbo_[1]->setCurrentIndex(-1);
        txt_[2]->clear();
        txt_[3]->clear();
        setCaption(lbl_[1], QStringLiteral("Propinsi"));
        setCaption(lbl_[2], QStringLiteral("Pemerintah Kab/Kota"));
    } else {
        lbl_[2]->hide();
        cbo_[2]->hide();
        cbo_[1]->setCurrentIndex(-1);
        cbo_[2]->setCurrentIndex(-1);
        txt_[2]->clear();
        // Back at the province level no district is needed: the district combo is cleared and
        // txt(3) gets the space again.
        txt_[3]->setText(QStringLiteral(" "));
        setCaption(lbl_[1], QStringLiteral("Pemerintah Propinsi"));
    }
}

void frmCekInstansi::lookUp(const QString &table, const QString &keyColumn, QComboBox *combo, QLineEdit *target,
                            int column)
{
    const QVariant key = combo->currentData();
    // With nothing chosen (index -1) the key is invalid, and nothing is looked up or changed.
    if (!key.isValid())
        return;
    db::Recordset rs(KoneksiData);
    rs.open(("SELECT * FROM " + table + " WHERE " + keyColumn + " = ?").toStdString(), {key.toLongLong()},
            db::CursorType::Keyset, db::LockType::Optimistic);
    // A chosen item with no row throws before any field is written, so the fields keep their
    // earlier values.
    if (rs.eof())
        throw db::DbError(0, "Data \"" + combo->currentText().toStdString() + "\" tidak ditemukan di tabel " +
                                 table.toStdString() + ".");
    // column picks the name column: 1 for tKL, tPropinsi and tBUMN, and 2 for tKabKota.
    target->setText(columnText(rs, column));
    lblID_->setText(columnText(rs, 0));
}

void frmCekInstansi::cmd_Man_Click(int)
{
    guarded([this] { save(); });
}

void frmCekInstansi::save()
{
    for (int i = 1; i <= 3; ++i) {
        // Stops at the first empty field and marks the combo that fills it, since txt(i) is filled
        // from cboInstansi(i - 1): a district-level government with no district chosen leaves
        // txt(3) empty and marks cboInstansi(2).
        if (txt_[i]->text().isEmpty()) {
            XMsgBox(QStringLiteral("Data masih belum lengkap."), 16, QStringLiteral("Kesalahan Pengisian"));
            setBackColour(cbo_[i - 1], kFocusColour);
            return;
        }
    }
    db::Recordset rs(KoneksiData);
    rs.open("zCekInstansi", {}, db::CursorType::Keyset, db::LockType::Optimistic);
    rs.addNew();
    // Columns 1 to 3 of the new row take the kind, the name and the district text, in that order.
    for (int i = 1; i <= 3; ++i)
        rs.setValue(i, txt_[i]->text().toStdString());
    rs.update();
    rs.close();
    XMsgBox(QStringLiteral("Anda telah memilih : \n\n") + summary() + QStringLiteral("\n\n"), 64,
            QStringLiteral("Data telah disimpan"));
    // From here on, reject and closeEvent let the dialog go.
    saved_ = true;
    accept();
}

QString frmCekInstansi::summary() const
{
    const QString kind = txt_[1]->text();
    // A ministry or enterprise is named by the label caption, which chooseKind set to the kind,
    // followed by the chosen name; a regional government is named by its province or its district,
    // as the option shows.
    if (kind == kBUMN || kind == kKL)
        return QStringLiteral("Instansi Penanggung Jawab : ") + lbl_[1]->text() + QStringLiteral(" - ") +
               cbo_[1]->currentText();
    if (opt_[0]->isChecked())
        return QStringLiteral("Instansi Penanggung Jawab : Pemerintah Propinsi ") + cbo_[1]->currentText();
    return QStringLiteral("Instansi Penanggung Jawab : Pemerintah ") + cbo_[2]->currentText();
}

} // namespace ravo
