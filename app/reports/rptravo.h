#pragma once
// The two windows of the printed proposal: the signatory dialog rptRAVO2 and
// the report window rptRAVO with its viewer; and the digest's window.

#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;

namespace ravo {

class ReportViewer;

// The IDUsulan of the proposal list's selected item; none when the list is
// not loaded, nothing is selected or the item holds no key.
std::optional<std::int64_t> selectedProposalId();

// A window of the printed proposal: a dark header strip whose "Tutup" link
// closes the window; Esc does what "Tutup" does.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    // Sizes and places in twips, as the design gives them.
    struct Frame {
        const char *name;
        int width, height;
        const char *strip;
        int stripWidth;
        int tutupLeft;
    };
    ReportDialog(const Frame &frame, QWidget *parent);
    ~ReportDialog() override;

protected:
    QWidget *strip() const { return strip_; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *strip_;
    QLabel *tutup_;
};

class rptRAVO2 : public ReportDialog {
    Q_OBJECT
public:
    explicit rptRAVO2(QWidget *parent = nullptr);

    void cmd_Man_Click(int index);

private:
    QLineEdit *txt_[2];
};

class rptRAVO : public ReportDialog {
    Q_OBJECT
public:
    explicit rptRAVO(QWidget *parent = nullptr);

    // Fills the report with the selected proposal and shows it in the viewer.
    // False, after one message, when there is no proposal to print.
    bool load();
    ReportViewer *viewer() const { return viewer_; }

private:
    ReportViewer *viewer_;
};

// Nothing in the program opens the digest.
class rpt_DIGEST : public QDialog {
    Q_OBJECT
public:
    explicit rpt_DIGEST(QWidget *parent = nullptr);
    // Fills the digest with the selected proposal; every failure is passed over.
    void load();
    ReportViewer *viewer() const { return viewer_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ReportViewer *viewer_;
};

} // namespace ravo
