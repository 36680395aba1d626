#pragma once
// The frame of the wizard's windows: a header band with the title, a bottom
// bar with the navigation buttons, and for the four steps a tab strip of
// pages, the reminder, "Simpan"/"Lanjut" and the closing label "Tutup".
// Each window is shown modally by the one before; "Lanjut" shows the next and
// unloads its own window when that returns, so the chain unwinds by itself.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QTabWidget;

namespace ravo {

class WizardWindow : public QDialog {
    Q_OBJECT
public:
    // onTutup: the click on the header's "Tutup"; none when empty. The edit
    // form has the same frame at a size of its own.
    WizardWindow(const QString &name, const QString &title, const QString &titleLabel, QWidget *parent,
                 std::function<void()> onTutup = {}, int widthTwips = kWidthTwips, int heightTwips = kHeightTwips);
    ~WizardWindow() override;

    QWidget *header() const { return header_; }
    QWidget *footer() const { return footer_; }
    QLabel *titleLabel() const { return title_; }
    QLabel *lblTutup() const { return tutup_; }

    // Closes the window; its opener then goes on from its modal call.
    void unload();

    void setVisible(bool visible) override;

    static constexpr int kWidthTwips = 10200;
    static constexpr int kHeightTwips = 7500;
    static constexpr int kHeaderTwips = 735;
    static constexpr int kFooterTwips = 855;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The footer's reminder to save ("Label3") with its icon.
    QLabel *addReminder();

private:
    QWidget *header_ = nullptr;
    QWidget *footer_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *tutup_ = nullptr;
};

class WizardStep : public WizardWindow {
    Q_OBJECT
public:
    WizardStep(const QString &name, const QString &title, const QStringList &tabs, const QString &next,
               bool lanjutAtLoad, QWidget *parent);

    QTabWidget *tabs() const { return tabs_; }
    // The page Picture3(k), k counted from 0.
    QWidget *page(int k) const { return pages_.at(static_cast<std::size_t>(k)); }
    QLabel *Label3() const { return reminder_; }
    QWidget *cmd_Man(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

    // The events, as the user raises them.
    void cmd_Man_Click(int index);
    void lblTutup_Click();
    // Ctrl+Tab and Ctrl+PageDown (step 1), Ctrl+Shift+Tab and Ctrl+PageUp
    // (step -1): the next or previous page, round at the ends, its first
    // control taking the focus.
    void turnPage(int step);

protected:
    // The step's save; shows its own messages and either succeeds or stops.
    virtual void save() = 0;
    // Created at the end of the derived window's construction, so that the
    // buttons follow the pages' boxes in the tab order.
    void createButtons();
    void setLanjutEnabled(bool enabled);
    // The save of steps II to IV: the proposal's row found by IDUsulanAktif;
    // refused when the text of a column first..last is empty or checks fail
    // (each shows its message); else column i takes text(i), and only after
    // the write the confirmation, "Lanjut" enabled and UsulanBaru cleared.
    void saveColumns(int first, int last, const std::function<QString(int)> &text,
                     const std::function<bool()> &checks = {});

private:
    QString next_;
    bool lanjutAtLoad_;
    QTabWidget *tabs_ = nullptr;
    std::vector<QWidget *> pages_;
    QLabel *reminder_ = nullptr;
    std::vector<QWidget *> buttons_;
};

// Whether tUsulan still holds the proposal.
bool proposalExists(std::int64_t id);

// The duration and the first year (the texts of txt(8) and txt(9) of step I
// and of the edit form) as plain whole numbers. A text of anything else is refused
// with a message naming its field, and nothing comes back: the key filter
// lets a comma in, and in a box this short it can only be a decimal
// separator or a misplaced group separator, of no number the user meant.
std::optional<std::array<QString, 2>> durationAndYear(const QString &duration, const QString &year);

} // namespace ravo
