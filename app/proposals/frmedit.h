#pragma once
// The edit form: one stored proposal on one tall page that scrolls inside a
// fixed viewport, every column of its row in a box, its six child lists, and
// one save of the whole row through the recordset kept since the load.

#include "app/proposals/documentflags.h"
#include "app/proposals/wizardframe.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace ravo {

namespace db {
class Recordset;
}

class ChildList;
class clsScrollForm;

class frmEdit : public WizardWindow {
    Q_OBJECT
public:
    explicit frmEdit(QWidget *parent = nullptr);
    ~frmEdit() override;

    // Builds the form on the proposal with that key, loaded; null after a
    // message when the row is gone or cannot be read.
    static frmEdit *open(std::int64_t id, QWidget *parent = nullptr);

    // txt(0) to txt(34): a box's text is column i of the row (the long texts
    // are multi-line boxes with a "text" property).
    QWidget *txt(int index) const { return txt_.at(static_cast<std::size_t>(index)); }
    QString text(int index) const;
    void setText(int index, const QString &text);

    QComboBox *cboBentukKegiatan() const { return bentuk_; }
    QComboBox *cboJenis() const { return jenis_; }
    QComboBox *cboBidangPrioritas() const { return bidang_; }
    // 31 chkKAK, 32 chkDSKK, 33 chkPemda, 34 chkBUMN: by the hidden box.
    QCheckBox *chk(int box) const;
    QLabel *lblInstansi() const { return instansi_; }
    QWidget *pctOut() const { return pctOut_; }
    QWidget *pctIn() const { return pctIn_; }
    QWidget *cmd_Man(int) const { return simpan_; }
    // Null for 8 and 9, which have no button.
    QWidget *cmdDetail(int k) const { return detail_.at(static_cast<std::size_t>(k)); }
    clsScrollForm *m_cScroll() const { return scroll_; }

    // 0 agencies, 1 financing values, 2 locations, 3 disbursement plan,
    // 4 planning documents, 5 related activities.
    ChildList *childList(int k) const { return lists_.at(static_cast<std::size_t>(k)); }

    // The events, as the user raises them.
    void cmd_Man_Click();
    void lblTutup_Click();
    void cboBentukKegiatan_Click();
    void cboJenis_Click();
    void cboBidangPrioritas_Click();

    // The page's layout in twips.
    static constexpr int kWidth = 13860;
    static constexpr int kHeight = 8460;
    static constexpr int kPageWidth = 12975;
    static constexpr int kPageHeight = 76275;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Throws on a failure of the database; false after a message when the
    // row is gone.
    bool load(std::int64_t id);
    void save();
    void setUpScrollBars();
    void moveContent(int bar);
    // Scrolls the page just enough to show the control whole.
    void scrollIntoView(QWidget *control);
    std::optional<std::int64_t> proposalId() const;

    std::array<QWidget *, 35> txt_{};
    DocumentFlags flags_;
    std::array<QWidget *, 14> detail_{};
    std::array<ChildList *, 6> lists_{};
    QComboBox *bentuk_ = nullptr;
    QComboBox *jenis_ = nullptr;
    QComboBox *bidang_ = nullptr;
    QLabel *instansi_ = nullptr;
    QWidget *pctOut_ = nullptr;
    QWidget *pctIn_ = nullptr;
    QWidget *simpan_ = nullptr;
    clsScrollForm *scroll_ = nullptr;
    std::unique_ptr<db::Recordset> rs_;
};

} // namespace ravo
