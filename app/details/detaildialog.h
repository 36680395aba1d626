#pragma once
// The frame of the detail dialogs: one modal dialog that adds a child row of
// the proposal or changes the row selected in its opener's list. A member is
// described by a DetailMember; the frame does the rest (header band with
// "Tutup", the boxes bound to the columns, load, required fields, save,
// cancel).

#include "app/shell/entrystate.h"

#include <QDialog>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace ravo {

class MultiLineBox;

namespace db {
class Recordset;
}

class DetailDialog;

struct DetailMember {
    QString window;       // "frmInstansiPelaksana"
    QString title;        // the header's caption, "&Instansi Pelaksana"
    QString titleLabel;   // its name, "Label2"
    QSize sizeTwips;      // the dialog's size
    QString table;        // the child table, "tInstansiPelaksana"
    int lastColumn = 0;   // boxes txt(0) to txt(lastColumn) bind the columns
    QString keyColumn;    // searched in edit mode, "idInstansiPelaksana"
    bool EntryState::*addFlag = nullptr;
    QString wizardOpener; // the wizard step that shows the list, "frmWizard2"
    QString list;         // the opener's list, "lstInstansiPelaksana"
    int firstRequired = 2;
    int lastRequired = 2;
    // The missing-field message: A with the note on blanks, B with the
    // caption quoted, C plain.
    enum class Message { A, B, C } message = Message::B;
    QString labelArray = QStringLiteral("lbl"); // names each box in the message
    bool focusMissing = false;                  // the focus goes to the empty box
    QString successTitle = QStringLiteral("RAVO");
    bool saveClearsFlag = false;
    // The member's own controls, placed in the dialog's body (below the
    // header band): captions (addLabel) and the boxes it shows (box).
    std::function<void(DetailDialog &)> build;
    // The member's own load, once the row is pending or copied into the boxes
    // (lists filled from the database, figures read from the opener).
    std::function<void(DetailDialog &)> afterLoad;
    // Checks after the required boxes; false stops the save (each shows its
    // own message).
    std::function<bool(DetailDialog &)> checks;
};

class DetailDialog : public QDialog {
    Q_OBJECT
public:
    DetailDialog(DetailMember member, QWidget *parent = nullptr);
    ~DetailDialog() override;

    const DetailMember &member() const { return member_; }
    // Box i; null where box i is multi-line (multiLineBox).
    QLineEdit *txt(int index) const { return txt_.at(static_cast<std::size_t>(index)); }
    // Box i of either kind, and its text (CR LF breaks for a multi-line box).
    QWidget *boxWidget(int index) const;
    QString boxText(int index) const;
    void setBoxText(int index, const QString &text);
    QLabel *label(int index) const;
    QLabel *lblTutup() const { return tutup_; }
    QWidget *cmd_Man(int) const { return simpan_; }
    bool adding() const;
    // False when the load refused (no opener, no proposal, no row): the
    // dialog is then not shown.
    bool loaded() const { return loaded_; }

    // For the member's build: shows box i at a place in twips, and adds the
    // caption of box i (labelArray(i)).
    QLineEdit *box(int index, int left, int top, int width, int height, int limit = 0);
    // For the member's build: box i shown as a multi-line box instead.
    MultiLineBox *multiLineBox(int index, int left, int top, int width, int height);
    QLabel *addLabel(int index, const QString &caption, int left, int top, int width, int height);

    // The events, as the user raises them.
    void cmd_Man_Click(int index);
    void lblTutup_Click();

    int exec() override;
    void reject() override;

private:
    void load();
    void save();
    QString missingMessage(int index) const;

    DetailMember member_;
    std::unique_ptr<db::Recordset> rs_; // over the whole child table
    std::vector<QLineEdit *> txt_;
    std::map<int, MultiLineBox *> multiLine_;
    std::map<int, QLabel *> labels_;
    QLabel *tutup_ = nullptr;
    QWidget *simpan_ = nullptr;
    bool loaded_ = false;
    bool closing_ = false;
};

} // namespace ravo
