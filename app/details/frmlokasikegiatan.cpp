/*
 * Describes the location detail dialog as a DetailMember that the constructor hands to
 * DetailDialog. The description holds the table, key column, required range and add flag it is
 * bound to. Its build callback lays out the agency pick, a province-or-district choice, the
 * province and district combos and four amount rows. Its afterLoad callback fills the province
 * combo and the agencies. Choosing a province copies its name into txt(3) and refills the
 * districts by the province's key. Choosing a district copies its name into txt(4). The
 * whole-province option writes "-" there instead. The accessors look widgets up by object name.
 */
#include "app/details/frmlokasikegiatan.h"

#include "app/details/availablefunds.h"
#include "app/shell/designer.h"
#include "app/shell/modload.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace ravo {

namespace {

// A thin wrapper over findChild, which searches all descendants by object name and returns null
// when none of that type matches.
template <class W>
W *child(const QWidget *d, const QString &name)
{
    return d->findChild<W *>(name);
}

// Builds a bold section label named lbl(index) in the label column at the given top, with a fixed
// width of 4000 and a height of 285.
QLabel *heading(DetailDialog &d, int index, const QString &caption, int top)
{
    QLabel *l = ui::label(&d, QStringLiteral("lbl(%1)").arg(index), caption, 3240, top, 4000, 285);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

} // namespace

frmLokasiKegiatan::frmLokasiKegiatan(QWidget *parent) : DetailDialog(member(), parent) {}

QComboBox *frmLokasiKegiatan::cboInstansiPelaksana() const
{
    return child<QComboBox>(this, QStringLiteral("cboInstansiPelaksana"));
}

QComboBox *frmLokasiKegiatan::cboPropinsi() const
{
    return child<QComboBox>(this, QStringLiteral("cboPropinsi"));
}

QComboBox *frmLokasiKegiatan::cboKabKota() const
{
    return child<QComboBox>(this, QStringLiteral("cboKabKota"));
}

// Index 0 is the whole-province option and 1 the district option; any other index finds nothing
// and gives null.
QRadioButton *frmLokasiKegiatan::optLokasi(int index) const
{
    return child<QRadioButton>(this, QStringLiteral("optLokasi(%1)").arg(index));
}

QLineEdit *frmLokasiKegiatan::txtInfo(int index) const
{
    return child<QLineEdit>(this, QStringLiteral("txtInfo(%1)").arg(index));
}

// Builds a fresh description on each call. The constructor calls it, so every dialog gets its own
// copy of the callbacks.
DetailMember frmLokasiKegiatan::member()
{
    DetailMember m;
    m.window = QStringLiteral("frmLokasiKegiatan");
    m.title = QStringLiteral("Lokasi Kegiatan");
    m.titleLabel = QStringLiteral("Label1");
    m.sizeTwips = QSize(9000, 6000);
    m.table = QStringLiteral("tLokasiKegiatan");
    m.lastColumn = 8;
    m.keyColumn = QStringLiteral("idLokasiKegiatan");
    m.addFlag = &EntryState::TambahLokasiKegiatan;
    m.wizardOpener = QStringLiteral("frmWizard3");
    m.list = QStringLiteral("lstLokasiKegiatan");
    m.firstRequired = 2;
    m.lastRequired = 8;
    m.message = DetailMember::Message::B;
    m.focusMissing = false;
    m.successTitle = QStringLiteral("RAVO");
    m.saveClearsFlag = true;

    m.build = [](DetailDialog &d) {
        constexpr int kLabel = 3240, kBox = 5100, kBoxWidth = 3600;
        QComboBox *agency = agencyPick(d);

        heading(d, 22, QStringLiteral("&Lokasi"), 1440);
        auto *whole = ui::place(new QRadioButton(QStringLiteral("Propinsi"), &d), QStringLiteral("optLokasi(0)"),
                                kLabel, 1770, 1560, 285);
        auto *district = ui::place(new QRadioButton(QStringLiteral("Kabupaten/Kota"), &d),
                                   QStringLiteral("optLokasi(1)"), kBox, 1770, 2400, 285);
        auto *group = new QButtonGroup(&d);
        group->addButton(whole, 0);
        group->addButton(district, 1);
        // District is the default, so the district combo starts enabled and a district is
        // expected.
        district->setChecked(true);

        d.addLabel(3, QStringLiteral("Propinsi :"), kLabel, 2190, 1800, 285);
        QComboBox *province = ui::pickCombo(&d, QStringLiteral("cboPropinsi"), kBox, 2160, kBoxWidth, 315);
        d.addLabel(4, QStringLiteral("Kabupaten/Kota :"), kLabel, 2610, 1800, 285);
        QComboBox *kabKota = ui::pickCombo(&d, QStringLiteral("cboKabKota"), kBox, 2580, kBoxWidth, 315);
        // The key of the chosen province; neither shown nor stored.
        QLineEdit *provinceKey = ui::textBox(&d, QStringLiteral("txtIDPropinsi"), QString(), 0, 0, 100, 315);
        provinceKey->hide();

        heading(d, 66, QStringLiteral("&Pembiayaan"), 3060);

        // The items are the rows' names under their keys: the name is the
        // item's text, the districts are looked up by the key (no quoting).
        QObject::connect(province, &QComboBox::activated, &d, [&d, province, kabKota, provinceKey, district] {
            // An item without data gives an invalid QVariant, and toLongLong turns it into 0.
            const auto key = province->currentData().toLongLong();
            d.txt(3)->setText(province->currentText());
            provinceKey->setText(QString::number(key));
            // The district combo is refilled for the new key before txt(4) is reconsidered below.
            IsiKabKota(kabKota, static_cast<std::int64_t>(key));
            // A district of the province chosen before is none of this one.
            if (district->isChecked())
                d.txt(4)->clear();
        });
        QObject::connect(kabKota, &QComboBox::activated, &d,
                         [&d, kabKota] { d.txt(4)->setText(kabKota->currentText()); });
        // txt(4) is written before the index is reset. A programmatic setCurrentIndex does not
        // emit activated, so the district handler cannot overwrite the "-".
        QObject::connect(whole, &QRadioButton::clicked, &d, [&d, kabKota] {
            kabKota->setEnabled(false);
            d.txt(4)->setText(QStringLiteral("-"));
            kabKota->setCurrentIndex(-1);
        });
        // Re-enables the district combo and empties txt(4), so a district has to be picked again
        // after the whole-province option.
        QObject::connect(district, &QRadioButton::clicked, &d, [&d, kabKota] {
            kabKota->setEnabled(true);
            d.txt(4)->clear();
        });

        // The chain runs agency, whole province, district, province, district combo. amountRows
        // then receives kabKota as the widget its rows follow.
        QWidget::setTabOrder(agency, whole);
        QWidget::setTabOrder(whole, district);
        QWidget::setTabOrder(district, province);
        QWidget::setTabOrder(province, kabKota);
        // Rows 5 to 8 are Pinjaman, Hibah, Dana Pendamping and Total. Their first row sits at top
        // 3420.
        amountRows(d, 5, 8,
                   {QStringLiteral("Pinjaman :"), QStringLiteral("Hibah :"), QStringLiteral("Dana Pendamping :"),
                    QStringLiteral("Total :")},
                   3420, kabKota);
    };
    // The province combo is looked up by name because this callback does not share build's locals.
    // The province rows are ordered by kNameOrder, and 1 is passed as the column argument.
    m.afterLoad = [](DetailDialog &d) {
        IsiComboKunci(QStringLiteral("SELECT * FROM tPropinsi") + QLatin1String(kNameOrder),
                      d.findChild<QComboBox *>(QStringLiteral("cboPropinsi")), 1);
        loadAgencies(d);
    };
    // The 5 matches the first amount row passed to amountRows above.
    useFundsByKind(m, 5);
    return m;
}

} // namespace ravo
