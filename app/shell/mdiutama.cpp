/*
 * Implements the main window: a banner picture over an MDI area, a six-panel status bar, and
 * hidden menus whose shortcuts still fire. The constructor registers the window, opens the
 * database connection and starts two one-second timers. clock_ repeats to refresh the lock panels,
 * date and time, while Timer1 fires once to run the first-run check and then the launcher. An
 * application-wide event filter counts Insert presses and lock-key releases from every window,
 * once each, to keep the INS, CAPS and NUM panels current. Closing the window closes the
 * connection and ends the process.
 */
#include "app/shell/mdiutama.h"

#include "app/shell/ekspor.h"
#include "app/shell/frmcekinstansi.h"
#include "app/shell/frminfo.h"
#include "app/shell/guard.h"
#include "app/shell/koneksi.h"
#include "app/shell/pictures.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"
#include "platform/keyboard/lockstate.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <utility>
#include <memory>

namespace ravo {

namespace {

// A picture box that shows one picture stretched over itself.
class PictureBox : public QWidget {
public:
    // Holds only a function pointer; the picture is rendered anew at the box's current size on
    // every paint.
    PictureBox(QWidget *parent, QImage (*picture)(QSize)) : QWidget(parent), picture_(picture) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, picture_(size()));
    }

private:
    QImage (*picture_)(QSize);
};

} // namespace

QPoint registrationPosition(const QSize &mainOuterSize)
{
    const int heightTwips = pixelsToTwips(mainOuterSize.height());
    const int widthTwips = pixelsToTwips(mainOuterSize.width());
    // Worked in twips: an outer size of 10575 by 6990 twips gives lround(1532.6) = 1533 from the
    // left and 6990 / 6 = 1165 from the top, using integer division for the height.
    return QPoint(twipsToPixels(static_cast<int>(std::lround(widthTwips / 6.9))), twipsToPixels(heightTwips / 6));
}

mdiUTAMA::mdiUTAMA(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mdiUTAMA"));
    setWindowTitle(QStringLiteral("Tavrinel 2010-2014 (v.2.2)"));

    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    picture1_ = new PictureBox(client, &pictures::banner);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setFixedHeight(twipsToPixels(720));
    layout->addWidget(picture1_);
    auto *area = new QMdiArea(client);
    area->setObjectName(QStringLiteral("mdiClient"));
    // The background is rendered once at the initial client size, not again on later resizes.
    area->setBackground(QBrush(pictures::background(QSize(twipsToPixels(10575), twipsToPixels(6990)))));
    layout->addWidget(area, 1);
    setCentralWidget(client);

    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatBar"));
    bar->setSizeGripEnabled(false);
    // Panel 0 takes all spare width; panels 1 to 5 are permanent and at least 48 pixels wide, and
    // hold CAPS, NUM, INS, the date and the time.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setMinimumWidth(i == 0 ? 0 : 48);
        if (i == 0)
            bar->addWidget(panels_[i], 1);
        else
            bar->addPermanentWidget(panels_[i]);
    }
    panels_[0]->setText(QStringLiteral("Ready ..."));
    // Shown dimmed while off, as a status bar's key panels are.
    panels_[3]->setText(QStringLiteral("INS"));
    panels_[3]->setEnabled(insert_);
    for (int i : {1, 2, 3})
        panels_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
    setStatusBar(bar);
    // The keys are pressed in the modal windows over this one.
    qApp->installEventFilter(this);

    // The menus are kept hidden; their commands still work.
    mnuFIle_ = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFIle_->setObjectName(QStringLiteral("mnuFIle"));
    mnuInfo_ = mnuFIle_->addAction(QStringLiteral("&Info"));
    mnuMen_ = menuBar()->addMenu(QStringLiteral("&Menu"));
    mnuMen_->setObjectName(QStringLiteral("mnuMen"));
    mnuInput_ = mnuMen_->addAction(QStringLiteral("&Tambah Usulan Kegiatan"));
    mnuInput_->setShortcut(Qt::Key_F1);
    mnuDaftar_ = mnuMen_->addAction(QStringLiteral("&Daftar Usulan Kegiatan"));
    mnuDaftar_->setShortcut(Qt::Key_F2);
    mnuExport_ = mnuMen_->addAction(QStringLiteral("&Ekspor Data"));
    mnuExport_->setShortcut(Qt::Key_F3);
    mnuInfo_->setObjectName(QStringLiteral("mnuInfo"));
    mnuInput_->setObjectName(QStringLiteral("mnuInput"));
    mnuDaftar_->setObjectName(QStringLiteral("mnuDaftar"));
    mnuExport_->setObjectName(QStringLiteral("mnuExport"));
    for (QMenu *menu : {mnuFIle_, mnuMen_})
        menu->menuAction()->setVisible(false);
    menuBar()->hide();
    // Added to the window itself so that their F1 to F3 shortcuts keep working while the menus
    // stay hidden.
    addActions({mnuInfo_, mnuInput_, mnuDaftar_, mnuExport_});
    connect(mnuInfo_, &QAction::triggered, this, [this] {
        // The launcher is destroyed as soon as this handler returns.
        auto launcher = std::make_unique<frmInfo>(this);
        showModal(launcher.get());
    });
    connect(mnuInput_, &QAction::triggered, this, [this] { showWindowModal(QStringLiteral("frmWizard1"), this); });
    connect(mnuDaftar_, &QAction::triggered, this,
            [this] { showWindowModal(QStringLiteral("frm_List_Usulan"), this); });
    // Export failures are reported by guarded instead of leaving the slot as an exception.
    connect(mnuExport_, &QAction::triggered, this, [this] { guarded([this] { eksporMenuUtama(this); }); });

    i16x16_.push_back(QPixmap::fromImage(pictures::document16()));

    // A client area of 10575 by 6990 twips, plus the 720-twip banner, plus the status bar's own
    // height.
    resize(twipsToPixels(10575), twipsToPixels(6990) + twipsToPixels(720) + bar->sizeHint().height());

    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &mdiUTAMA::refreshClock);
    refreshClock();
    clock_->start();

    registerWindow(this);

    // Opened only after the window is registered; on failure, the process ends here outside a test
    // session.
    BukaKoneksi();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    // A coarse timer may fire up to 5 % early or late; the launcher's moment is one second.
    timer1_->setTimerType(Qt::PreciseTimer);
    connect(timer1_, &QTimer::timeout, this, [this] { guarded([this] { Timer1_Timer(); }); });
    timer1_->start();
}

mdiUTAMA::~mdiUTAMA()
{
    unregisterWindow(this);
}

void mdiUTAMA::refreshLocks()
{
    const std::pair<int, keyboard::Lock> locks[] = {{1, keyboard::Lock::Caps}, {2, keyboard::Lock::Num}};
    for (const auto &[index, lock] : locks) {
        QLabel *panel = panels_[static_cast<std::size_t>(index)];
        // Where the platform does not tell, the panel says nothing rather
        // than a state that may be wrong.
        const std::optional<bool> on = keyboard::lockState(lock);
        panel->setText(!on ? QString() : lock == keyboard::Lock::Caps ? QStringLiteral("CAPS") : QStringLiteral("NUM"));
        // Dimmed when the lock is off or unknown; lit only when the platform reports it on.
        panel->setEnabled(on.value_or(false));
    }
}

bool mdiUTAMA::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // A key the focus widget leaves goes on to its parents: count it
        // once, where it was first delivered.
        auto *w = qobject_cast<QWidget *>(watched);
        // Without a window manager no window need be active; the key then
        // goes to its window's own focus widget.
        QWidget *first = QApplication::focusWidget();
        if (!first && w)
            first = w->window()->focusWidget() ? w->window()->focusWidget() : w->window();
        // Filtered events reach every ancestor, so only the first recipient counts; without this
        // check, one Insert press would toggle once per parent widget.
        if (w && w == first) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The keypad's Insert (0 with num-lock off) toggles it too.
            if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Insert && !key->isAutoRepeat() &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                insert_ = !insert_;
                panels_[3]->setEnabled(insert_);
            } else if (event->type() == QEvent::KeyRelease &&
                       (key->key() == Qt::Key_CapsLock || key->key() == Qt::Key_NumLock)) {
                refreshLocks();
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdiUTAMA::refreshClock()
{
    // Polling the locks every second covers lock keys pressed outside this program, which the
    // event filter never sees.
    refreshLocks();
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    // The date and time follow the default locale's short formats.
    panels_[4]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    panels_[5]->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

void mdiUTAMA::Timer1_Timer()
{
    // Stopped first, so the first-run check runs only once.
    timer1_->stop();
    // The registration window appears only when no institution is registered; the launcher follows
    // in either case.
    if (!adaInstansi()) {
        auto registration = std::make_unique<frmCekInstansi>(this);
        registration->move(registrationPosition(frameGeometry().size()));
        showModal(registration.get());
    }
    auto launcher = std::make_unique<frmInfo>(this);
    showModal(launcher.get());
}

void mdiUTAMA::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // In the normal state, every resize pins the window's top edge to y = 0 and keeps its
    // horizontal position.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        move(x(), 0);
}

void mdiUTAMA::closeEvent(QCloseEvent *event)
{
    TutupKoneksi();
    // Outside a test session the process ends here, so the base handler runs only in tests.
    endProgram(0);
    QMainWindow::closeEvent(event);
}

} // namespace ravo
