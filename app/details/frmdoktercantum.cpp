/*
 * Records a planning document that already lists the activity. A combo of seven fixed kinds writes
 * its choice into box 2, which is never shown, and box 3 holds the code; both are required. The
 * member's build creates the combo, and the constructor, running after the frame's load, selects
 * the stored kind and connects the combo.
 */
#include "app/details/frmdoktercantum.h"

#include "app/shell/designer.h"
#include "app/shell/guard.h"

#include <QComboBox>
#include <QLineEdit>

namespace ravo {

frmDokTercantum::frmDokTercantum(QWidget *parent) : DetailDialog(member(), parent)
{
    // A stored row shows its kind; the combo itself writes only when chosen.
    cbo()->setCurrentIndex(cbo()->findText(txt(2)->text()));
    // Connected here, once the dialog is one: the frame builds the combo
    // while it is still only the frame.
    connect(cbo(), &QComboBox::activated, this, [this] { guarded([this] { cbo_Click(); }); });
}

const QStringList &frmDokTercantum::kinds()
{
    static const QStringList list = {
        QStringLiteral("ZEVMOK-JM 2006-2009"),           QStringLiteral("ZEVMOK-JM 2006-2009 Revisi I"),
        QStringLiteral("ZEVMOK-JM 2006-2009 Revisi II"), QStringLiteral("ZEVMOK-JM 2006-2009 Revisi III"),
        QStringLiteral("VESKOMA 2007"),                  QStringLiteral("VESKOMA 2008"),
        QStringLiteral("VESKOMA 2009"),
    };
    return list;
}

QComboBox *frmDokTercantum::cbo() const
{
    // Looked up by object name on each call.
    return findChild<QComboBox *>(QStringLiteral("cbo"));
}

void frmDokTercantum::cbo_Click()
{
    txt(2)->setText(cbo()->currentText());
}

DetailMember frmDokTercantum::member()
{
    DetailMember m;
    m.window = QStringLiteral("frmDokTercantum");
    m.title = QStringLiteral("Sudah tercantum  dalam dokumen perencanaan sebelumnya");
    m.titleLabel = QStringLiteral("Label2");
    m.sizeTwips = QSize(10800, 2880);
    m.table = QStringLiteral("tDokTercantum");
    m.lastColumn = 3;
    m.keyColumn = QStringLiteral("idDokTercantum");
    m.addFlag = &EntryState::TambahDokTercantum;
    m.wizardOpener = QStringLiteral("frmWizard4");
    m.list = QStringLiteral("lstDokTercantum");
    m.firstRequired = 2;
    // The message for an empty box 2 names it by caption 2 "Jenis Dokumen :", because the box
    // itself stays hidden.
    m.lastRequired = 3;
    m.message = DetailMember::Message::B;
    m.focusMissing = true;
    m.successTitle = QStringLiteral("Perhatian");
    m.build = [](DetailDialog &d) {
        d.addLabel(2, QStringLiteral("Jenis Dokumen :"), 360, 1050, 1800, 285);
        QComboBox *combo = ui::pickCombo(&d, QStringLiteral("cbo"), 2160, 1020, 4800, 315);
        combo->addItems(kinds());
        // No kind is selected until the constructor matches the loaded text.
        combo->setCurrentIndex(-1);
        d.addLabel(3, QStringLiteral("Kode :"), 360, 1500, 1800, 285);
        QLineEdit *kode = d.box(3, 2160, 1470, 4800, 315, 255);
        QWidget::setTabOrder(combo, kode);
    };
    return m;
}

} // namespace ravo
