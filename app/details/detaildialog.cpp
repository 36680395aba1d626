/*
 * Runs one detail dialog. The constructor makes a hidden box for every column, lets the member
 * place the boxes it shows, adds the save button and loads at once. The load opens a recordset
 * over the child table and either starts a new row with the proposal id in box 1 or copies the
 * selected row's columns into the boxes, and only then runs the member's afterLoad. exec refuses
 * to show a dialog whose load failed. Save checks the required boxes, then the member's checks,
 * then writes the boxes and updates. Only "Tutup" and a successful save close it, by setting
 * closing_ before closing.
 */
#include "app/details/detaildialog.h"

#include "app/shell/amountbox.h"
#include "app/shell/closekeys.h"
#include "app/shell/designer.h"
#include "app/shell/glintelhost.h"
#include "app/shell/guard.h"
#include "app/shell/headerband.h"
#include "app/shell/koneksi.h"
#include "app/shell/msgbox.h"
#include "app/shell/opener.h"
#include "app/shell/textbox.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"
#include "platform/db/db.h"

#include <QLabel>
#include <QLineEdit>

namespace ravo {

// The recordset exists before load, which opens it.
DetailDialog::DetailDialog(DetailMember member, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), member_(std::move(member)), rs_(std::make_unique<db::Recordset>(KoneksiData))
{
    setObjectName(member_.window);
    setWindowTitle(QString());
    setFixedSize(twipsToPixels(member_.sizeTwips.width()), twipsToPixels(member_.sizeTwips.height()));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    tutup_ = ui::headerBand(this, QStringLiteral("Picture1"), member_.titleLabel, member_.title,
                            member_.sizeTwips.width(), [this] { lblTutup_Click(); })
                 .tutup;
    // Esc is routed to the same handler as a click on "Tutup".
    escapeDoesWhatTutupDoes(this, tutup_);

    // Every column has a box, hidden until box() shows it, so load and save handle all columns,
    // including those the member never shows.
    for (int i = 0; i <= member_.lastColumn; ++i) {
        QLineEdit *b = ui::textBox(this, QStringLiteral("txt(%1)").arg(i), QString(), 0, 0, 100, 315);
        useFocusColours(b, true);
        b->hide();
        txt_.push_back(b);
    }
    // The build runs once the boxes exist, so it can place them, and before the save button is
    // made.
    if (member_.build)
        member_.build(*this);
    simpan_ = createGlintelButtons(member_.window, this, {{QStringLiteral("cmd_Man(0)"), [this] { cmd_Man_Click(0); }}})
                  .front();
    registerWindow(this);
    // The dialog counts as loaded only when guarded reports success and the load itself set
    // loaded_; a refusal returns early and leaves it false.
    loaded_ = guarded([this] { load(); }) && loaded_;
}

DetailDialog::~DetailDialog()
{
    unregisterWindow(this);
}

QLabel *DetailDialog::label(int index) const
{
    const auto it = labels_.find(index);
    return it == labels_.end() ? nullptr : it->second;
}

bool DetailDialog::adding() const
{
    // addFlag points at a member of the entry state, so every DetailMember must set it.
    return entryState().*member_.addFlag;
}

QLineEdit *DetailDialog::box(int index, int left, int top, int width, int height, int limit)
{
    // For a box replaced by multiLineBox, txt returns null here, so box() must not be called for
    // that index.
    QLineEdit *b = txt(index);
    b->setGeometry(ui::twipsRect(left, top, width, height));
    static_cast<TextBox *>(b)->setLimit(limit);
    b->show();
    return b;
}

MultiLineBox *DetailDialog::multiLineBox(int index, int left, int top, int width, int height)
{
    // The line box is deleted and its slot left null; from now on boxWidget, boxText and
    // setBoxText reach this box through multiLine_.
    delete txt_.at(static_cast<std::size_t>(index));
    txt_[static_cast<std::size_t>(index)] = nullptr;
    auto *b = ui::place(new MultiLineBox(this), QStringLiteral("txt(%1)").arg(index), left, top, width, height);
    useFocusColours(b, true);
    multiLine_[index] = b;
    return b;
}

QWidget *DetailDialog::boxWidget(int index) const
{
    const auto it = multiLine_.find(index);
    if (it != multiLine_.end())
        return it->second;
    return txt(index);
}

QString DetailDialog::boxText(int index) const
{
    const auto it = multiLine_.find(index);
    return it != multiLine_.end() ? it->second->text() : txt(index)->text();
}

void DetailDialog::setBoxText(int index, const QString &text)
{
    const auto it = multiLine_.find(index);
    if (it != multiLine_.end())
        it->second->setText(text);
    else
        txt(index)->setText(text);
}

QLabel *DetailDialog::addLabel(int index, const QString &caption, int left, int top, int width, int height)
{
    QLabel *l = ui::label(this, QStringLiteral("%1(%2)").arg(member_.labelArray).arg(index), caption, left, top, width,
                          height);
    labels_[index] = l;
    return l;
}

void DetailDialog::load()
{
    rs_->open(member_.table.toStdString(), {}, db::CursorType::Keyset, db::LockType::Optimistic);
    if (adding()) {
        // Adding requires frmWizard2 to be open, whatever the member's wizardOpener is.
        if (!opener(QStringLiteral("frmWizard2"))) {
            refuseWithoutOpener(QStringLiteral("frmWizard2"));
            return;
        }
        const auto id = openerProposalId();
        if (!id) {
            refuseWithoutProposal();
            return;
        }
        // The new row stays pending in the recordset until the save; box 1 takes the proposal id,
        // and box 0 stays empty.
        rs_->addNew();
        txt(1)->setText(QString::number(*id));
        if (member_.afterLoad)
            member_.afterLoad(*this);
        loaded_ = true;
        return;
    }
    QTreeWidget *list = openerList(member_.wizardOpener, member_.list);
    if (!list) {
        refuseWithoutOpener(member_.wizardOpener);
        return;
    }
    const auto key = selectedKey(list);
    // Never falls back to adding: a row that is not there is reported.
    if (!key || !rs_->find(member_.keyColumn.toStdString(), *key)) {
        XMsgBox(QStringLiteral("Data tidak ditemukan."), 48, QStringLiteral("RAVO"));
        return;
    }
    // Column i goes to box i by position, so box indexes must follow the table's column order.
    for (int i = 0; i <= member_.lastColumn; ++i)
        setBoxText(i, QString::fromStdString(rs_->value(i)));
    if (member_.afterLoad)
        member_.afterLoad(*this);
    loaded_ = true;
}

int DetailDialog::exec()
{
    if (!loaded_)
        return QDialog::Rejected;
    return QDialog::exec();
}

void DetailDialog::reject()
{
    // Only "Tutup" and the save close the dialog (Esc is a click on "Tutup"),
    // never the window system by itself.
    if (closing_)
        QDialog::reject();
}

// Closing the recordset drops a pending new row; a stored row was only read, so nothing changes.
void DetailDialog::lblTutup_Click()
{
    // A pending new row goes with the recordset; a stored row was never assigned.
    rs_->close();
    closing_ = true;
    QDialog::reject();
}

QString DetailDialog::missingMessage(int index) const
{
    // A box with no caption gives an empty name in the message.
    const QString caption = label(index) ? label(index)->text() : QString();
    const QString head = QStringLiteral("Maaf, Data harus diisi dengan lengkap.\r\n\r\nField yang harus Anda isi : ");
    switch (member_.message) {
    case DetailMember::Message::A:
        return head + caption +
               QStringLiteral("\r\nCat. Jika Anda ingin untuk mengosongkan field ini, Silahkan isi dengan karakter "
                              "spasi.");
    case DetailMember::Message::B:
        return head + QStringLiteral("'") + caption + QStringLiteral("' !");
    // C shares the plain message after the switch.
    case DetailMember::Message::C:
        break;
    }
    return head + caption;
}

void DetailDialog::cmd_Man_Click(int)
{
    guarded([this] { save(); });
}

void DetailDialog::save()
{
    // The required range is inclusive, and the first empty box stops the save.
    for (int i = member_.firstRequired; i <= member_.lastRequired; ++i) {
        if (boxText(i).isEmpty()) {
            // A row total is empty because its sum cannot be stored, not missing.
            const QString prompt = rowTotalOverflows(boxWidget(i))
                                       ? QStringLiteral("Jumlah melebihi batas nilai yang dapat disimpan.")
                                       : missingMessage(i);
            XMsgBox(prompt, 48, QStringLiteral("Perhatian"));
            if (member_.focusMissing)
                boxWidget(i)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // The member's checks run only once every required box holds text.
    if (member_.checks && !member_.checks(*this))
        return;
    const bool add = adding();
    try {
        // A new row is started again only when none is pending.
        if (add && !rs_->editPending())
            rs_->addNew();
        // Box 0 is never written; boxes 1 to lastColumn go to their columns.
        for (int i = 1; i <= member_.lastColumn; ++i)
            setColumnFromBox(*rs_, i, boxWidget(i), boxText(i));
        rs_->update();
    } catch (const std::exception &e) {
        // The layer keeps a refused row refused until it is cancelled: a
        // retried save starts its new row afresh, or assigns the stored row
        // again. The dialog stays as typed.
        rs_->cancelUpdate();
        if (add)
            rs_->addNew();
        reportFailure(e);
        return;
    }
    XMsgBox(QStringLiteral("Data telah berhasil disimpan."), 64, member_.successTitle);
    // Only members with saveClearsFlag leave add mode after a successful save.
    if (member_.saveClearsFlag)
        entryState().*member_.addFlag = false;
    rs_->close();
    closing_ = true;
    accept();
}

} // namespace ravo
