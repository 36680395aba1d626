#pragma once
// The main window: the frame and background of the program. One second after
// it loads it asks for the institution when none is registered yet, then
// shows the launcher.

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace ravo {

class mdiUTAMA : public QMainWindow {
    Q_OBJECT
public:
    // Loading opens the connection; when it cannot be opened the program
    // ends here.
    explicit mdiUTAMA(QWidget *parent = nullptr);
    ~mdiUTAMA() override;

    QTimer *Timer1() const { return timer1_; }
    QWidget *Picture1() const { return picture1_; }
    // The six panels of the status bar, from "Ready ..." to the time.
    QLabel *panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }
    QMenu *mnuFIle() const { return mnuFIle_; }
    QMenu *mnuMen() const { return mnuMen_; }
    QAction *mnuInfo() const { return mnuInfo_; }
    QAction *mnuInput() const { return mnuInput_; }
    QAction *mnuDaftar() const { return mnuDaftar_; }
    QAction *mnuExport() const { return mnuExport_; }

    // The 16 x 16 pictures the lists of other windows show.
    const std::vector<QPixmap> &i16x16() const { return i16x16_; }

    // The first-run check.
    void Timer1_Timer();
    // The status bar's date and time, as of now.
    void refreshClock();
    // The caps-lock and num-lock panels, as the keyboard's lights are now.
    void refreshLocks();
    // Whether the Insert key has switched insert on, as its panel shows.
    bool insertOn() const { return insert_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Sees the Insert and lock keys pressed in any window of the program.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *timer1_ = nullptr;
    QTimer *clock_ = nullptr;
    QWidget *picture1_ = nullptr;
    std::array<QLabel *, 6> panels_{};
    QMenu *mnuFIle_ = nullptr;
    QMenu *mnuMen_ = nullptr;
    QAction *mnuInfo_ = nullptr;
    QAction *mnuInput_ = nullptr;
    QAction *mnuDaftar_ = nullptr;
    QAction *mnuExport_ = nullptr;
    std::vector<QPixmap> i16x16_;
    bool insert_ = false;
};

// Where the registration window goes over the main window: a sixth of its
// outer height from the top, its outer width / 6.9 from the left (pixels).
QPoint registrationPosition(const QSize &mainOuterSize);

} // namespace ravo
