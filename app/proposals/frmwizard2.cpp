#include "app/proposals/frmwizard2.h"

#include "app/shell/amountbox.h"
#include "app/proposals/childlists.h"
#include "app/shell/designer.h"
#include "app/shell/entrystate.h"
#include "app/shell/glintelhost.h"
#include "app/shell/guard.h"
#include "app/shell/koneksi.h"
#include "app/shell/modload.h"
#include "app/shell/msgbox.h"
#include "app/shell/textbox.h"
#include "app/shell/toolbar.h"
#include "app/shell/validasi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace ravo {

namespace {

// Puts the bold number at left 240 and the bold title at 600 on the same top; index names both
// labels.
QLabel *heading(QWidget *page, int index, const QString &number, const QString &text, int top)
{
    QFont bold(QStringLiteral("DejaVu Sans"), 9);
    bold.setBold(true);
    ui::label(page, QStringLiteral("lblNomor(%1)").arg(index), number, 240, top, 360, 285)->setFont(bold);
    auto *l = ui::label(page, QStringLiteral("lbl_Umum(%1)").arg(index), text, 600, top, 6000, 285);
    l->setFont(bold);
    return l;
}

// A caption, its colon, and the box beside them.
void caption(QWidget *page, const QString &name, const QString &text, int top)
{
    ui::label(page, name, text, 600, top + 30, 2400, 285);
    ui::label(page, name + QStringLiteral(":"), QStringLiteral(":"), 3000, top + 30, 120, 285);
}

} // namespace

// Chooses the caption by an exact match on kind. Any kind other than the ministry or PEMDA falls
// through to the state-enterprise form. Under PEMDA, a district of exactly one blank means a
// province: name "Jawa Barat" with district " " gives "Pemerintah Propinsi Jawa Barat".
QString institutionCaption(const QString &kind, const QString &name, const QString &district)
{
    if (kind.isEmpty())
        return {};
    if (kind == QLatin1String("Kementerian Negara/Lembaga"))
        return name + QStringLiteral(" (Kementerian Negara/Lembaga)");
    if (kind == QLatin1String("PEMDA")) {
        if (district == QLatin1String(" "))
            return QStringLiteral("Pemerintah Propinsi ") + name;
        return QStringLiteral("Pemerintah Kabupaten/Kota : ") + district + QStringLiteral(" (Propinsi ") + name +
               QStringLiteral(")");
    }
    return name + QStringLiteral(" (BUMN)");
}

frmWizard2::frmWizard2(QWidget *parent)
    : WizardStep(QStringLiteral("frmWizard2"), QStringLiteral("&Bagian I. Umum"),
                 {QStringLiteral("Langkah 1"), QStringLiteral("Langkah 2")}, QStringLiteral("frmWizard3"), false, parent)
{
    QWidget *p1 = page(0);
    QWidget *p2 = page(1);
    // All ten boxes are made hidden at a placeholder size so every index exists. Only txt(1),
    // txt(2), txt(8) and txt(9) are placed and shown below; the last two go on the second page.
    for (int i = 0; i < 10; ++i) {
        QWidget *on = i >= 8 ? p2 : p1;
        auto *box = static_cast<TextBox *>(ui::textBox(on, QStringLiteral("txt(%1)").arg(i), QString(), 0, 0, 100, 315));
        useFocusColours(box, false);
        box->hide();
        txt_[static_cast<std::size_t>(i)] = box;
    }

    heading(p1, 0, QStringLiteral("1."), QStringLiteral("Judul Kegiatan"), 240);
    caption(p1, QStringLiteral("lbl(1)"), QStringLiteral("Dalam Bahasa Indonesia"), 600);
    ui::place(txt(1), QStringLiteral("txt(1)"), 3240, 600, 6240, 315)->show();
    caption(p1, QStringLiteral("lbl(2)"), QStringLiteral("Dalam Bahasa Inggris"), 1020);
    ui::place(txt(2), QStringLiteral("txt(2)"), 3240, 1020, 6240, 315)->show();
    static_cast<TextBox *>(txt(1))->setLimit(255);
    static_cast<TextBox *>(txt(2))->setLimit(255);

    heading(p1, 1, QStringLiteral("2."), QStringLiteral("Bentuk Kegiatan"), 1560);
    caption(p1, QStringLiteral("lbl(3)"), QStringLiteral("Bentuk Kegiatan"), 1920);
    bentuk_ = ui::pickCombo(p1, QStringLiteral("cboBentukKegiatan"), 3240, 1920, 4500, 315);
    caption(p1, QStringLiteral("lbl(4)"), QStringLiteral("Jenis "), 2340);
    jenis_ = ui::pickCombo(p1, QStringLiteral("cboJenis"), 3240, 2340, 2250, 315);
    jenis_->addItems({QStringLiteral("Hibah"), QStringLiteral("Pinjaman")});
    // No type is preselected, so txt(4) stays empty until the user picks one, and save() stops on
    // it until then.
    jenis_->setCurrentIndex(-1);

    heading(p1, 2, QStringLiteral("3."), QStringLiteral("Instansi Penanggungjawab"), 2880);
    caption(p1, QStringLiteral("lbl(5)"), QStringLiteral("Instansi"), 3240);
    instansi_ = ui::label(p1, QStringLiteral("lblInstansi"), QStringLiteral("Instansi"), 3240, 3270, 6240, 600);
    instansi_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    heading(p2, 3, QStringLiteral("4."), QStringLiteral("Instansi Pelaksana"), 240);
    // Adding agencies stays off until save() has stored the proposal row and turned it on.
    agencies_ = new ChildList(this, p2, proposalList(ProposalList::InstansiPelaksana), QRect(600, 600, 8880, 1800), QRect(600, 2430, 1800, 390));
    agencies_->setAddEnabled(false);

    heading(p2, 4, QStringLiteral("5."), QStringLiteral("Durasi Pelaksanaan"), 3000);
    caption(p2, QStringLiteral("lbl(8)"), QStringLiteral("Durasi Pelaksanaan"), 3360);
    ui::place(txt(8), QStringLiteral("txt(8)"), 3240, 3360, 735, 315)->show();
    ui::label(p2, QStringLiteral("lbl(18)"), QStringLiteral("Bulan"), 4080, 3390, 900, 285);
    heading(p2, 5, QStringLiteral("6."), QStringLiteral(" Proyeksi Tahun Pertama Pelaksanaan"), 3900);
    caption(p2, QStringLiteral("lbl(9)"), QStringLiteral("Tahun"), 4260);
    ui::place(txt(9), QStringLiteral("txt(9)"), 3240, 4260, 735, 315)->show();
    // Duration and year take digits only, up to 3 and 4 of them, right-aligned and starting at
    // "0".
    for (int i : {8, 9}) {
        auto *box = static_cast<TextBox *>(txt(i));
        box->setKeyRule(HanyaAngka);
        box->setLimit(i == 8 ? 3 : 4);
        box->setAlignment(Qt::AlignRight);
        box->setText(QStringLiteral("0"));
    }

    setTabOrder(txt(1), txt(2));
    setTabOrder(txt(2), bentuk_);
    setTabOrder(bentuk_, jenis_);
    setTabOrder(jenis_, agencies_->list());
    setTabOrder(agencies_->list(), txt(8));
    setTabOrder(txt(8), txt(9));
    // The first letter typed goes into the title.
    txt(1)->setFocus(Qt::OtherFocusReason);

    connect(bentuk_, &QComboBox::activated, this, [this] { guarded([this] { cboBentukKegiatan_Click(); }); });
    connect(jenis_, &QComboBox::activated, this, [this] { guarded([this] { cboJenis_Click(); }); });
    createButtons();

    // Load.
    entryState().UsulanBaru = true;
    guarded([this] {
        db::Recordset rs(KoneksiData);
        // Columns 1 to 3 of the first zCekInstansi row fill txt(5) to txt(7). With no row those
        // stay empty, and institutionCaption then returns an empty caption.
        rs.open("zCekInstansi", {}, db::CursorType::Keyset, db::LockType::Optimistic);
        if (!rs.eof())
            for (int i = 1; i <= 3; ++i)
                txt(i + 4)->setText(QString::fromStdString(rs.value(i)));
        rs.close();
        instansi_->setText(institutionCaption(txt(5)->text(), txt(6)->text(), txt(7)->text()));
        IsiComboKunci(QStringLiteral("tBentukKegiatan"), bentuk_, 1);
    });
}

void frmWizard2::cboBentukKegiatan_Click()
{
    // The chosen item's own key, not a search by its name.
    txt(3)->setText(chosenKeyText(bentuk_));
}

void frmWizard2::cboJenis_Click()
{
    txt(4)->setText(jenis_->currentText());
}

void frmWizard2::save()
{
    // Any empty box among 1 to 9 stops the save, and the message ends with that box's index; for
    // example, a cleared year box gives "... 9".
    for (int i = 1; i <= 9; ++i) {
        if (txt(i)->text().isEmpty()) {
            XMsgBox(QStringLiteral("Data harus diisi dengan lengkap. ") + QString::number(i), 16,
                    QStringLiteral("Kesalahan Pengisian"));
            return;
        }
    }
    // An empty result stops the save. Otherwise its two texts, not the raw box text, become
    // columns 8 and 9.
    const auto whole = durationAndYear(txt(8)->text(), txt(9)->text());
    if (!whole)
        return;

    EntryState &state = entryState();
    db::Recordset rs(KoneksiData);
    rs.open("tUsulan", {}, db::CursorType::Keyset, db::LockType::Optimistic);
    // A new proposal adds a row. Otherwise the row whose IDUsulan equals the active key is found,
    // and if it is missing the save ends with a message.
    if (state.UsulanBaru) {
        rs.addNew();
    } else if (!rs.find("IDUsulan", state.IDUsulanAktif)) {
        XMsgBox(QStringLiteral("Data tidak ditemukan."), 16, QStringLiteral("Kesalahan"));
        return;
    }
    for (int i = 1; i <= 7; ++i)
        rs.setValue(i, txt(i)->text().toStdString());
    rs.setValue(8, (*whole)[0].toStdString());
    rs.setValue(9, (*whole)[1].toStdString());
    // Column 18 gets "1", columns 19 to 30 get one blank each and the flags 31 to 34 get "0", and
    // this happens on every save, not only the first.
    rs.setValue(18, "1");
    for (int i = 19; i <= 30; ++i)
        rs.setValue(i, " ");
    for (int i = 31; i <= 34; ++i)
        rs.setValue(i, "0");
    rs.update();
    // Only for a new row: the key read from column 0 goes into txt(0) and becomes the active
    // proposal. std::stoll throws if that text is not a number.
    if (state.UsulanBaru) {
        // The row just added is the recordset's current one.
        const std::string key = rs.value(0);
        txt(0)->setText(QString::fromStdString(key));
        state.IDUsulanAktif = std::stoll(key);
    }
    rs.close();
    // From now on save() finds and updates this same row instead of adding another.
    state.UsulanBaru = false;
    agencies_->setAddEnabled(true);
    setLanjutEnabled(true);
    MsgBox(QStringLiteral("Data telah berhasil disimpan."), 64, QStringLiteral("RAVO"));
}

} // namespace ravo
