/*
 * Tests the shell's message boxes: the Indonesian captions and return codes of each button style,
 * and how style bits pick the icon, default and escape buttons. It also covers how a testhooks
 * session records boxes and reports answers that don't fit, and how a real box is owned, placed
 * and sized. Under a testhooks::Session, a box is answered from the script and recorded. With no
 * session, XMsgBox opens a real modal box, so those tests click it from a zero-delay timer that
 * fires inside the box's event loop. A guard test checks how uncaught failures are worded.
 */
#include "app/shell/guard.h"
#include "app/shell/msgbox.h"
#include "app/shell/testhooks.h"
#include "app/shell/windows.h"
#include "platform/db/db.h"
#include "tests/support/mouse.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>

using namespace ravo;

namespace {

// One button style: the captions the box must show from left to right, the system captions they
// rename, and the code each button returns, in that same order.
struct ButtonSet {
    int style;
    QStringList indonesian;
    QStringList system;
    std::vector<int> codes;
};

// Styles 0 to 5. The last button's code in each set serves as the scripted answer below.
const ButtonSet kSets[] = {
    {0, {"OK"}, {"OK"}, {1}},
    {1, {"OK", "Batal"}, {"OK", "Cancel"}, {1, 2}},
    {2, {"&Gugur", "&Ulang", "&Abaikan"}, {"&Abort", "&Retry", "&Ignore"}, {3, 4, 5}},
    {3, {"&Ya", "&Tidak", "Batal"}, {"&Yes", "&No", "Cancel"}, {6, 7, 2}},
    {4, {"&Ya", "&Tidak"}, {"&Yes", "&No"}, {6, 7}},
    {5, {"&Ulang", "Batal"}, {"&Retry", "Cancel"}, {4, 2}},
};

QStringList captionsLeftToRight(QMessageBox &box)
{
    // Showing the box and processing events lets the layout place each button. The order of
    // buttons() need not be the order on screen, hence the sort by x.
    box.show();
    QApplication::processEvents();
    auto buttons = box.buttons();
    std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
    QStringList out;
    for (auto *b : buttons)
        out << b->text();
    return out;
}

TEST(MsgBoxTest, CaptionsAndCodesOfEveryButtonSet)
{
    for (const ButtonSet &set : kSets) {
        for (bool indonesian : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "style " << set.style << (indonesian ? " XMsgBox" : " MsgBox"));
            // The plain box speaks Indonesian too.
            const QStringList &captions = set.indonesian;
            // What a test session records...
            testhooks::Session session;
            // The script answers with the last button's code. Adding 32 sets the question icon
            // bit, which must not change the buttons.
            testhooks::answerMsgBoxes({set.codes.back()});
            const int answer = indonesian ? XMsgBox("p", set.style | 32, "t", 0) : MsgBox("p", set.style | 32, "t");
            EXPECT_EQ(answer, set.codes.back());
            ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
            EXPECT_EQ(testhooks::msgBoxes()[0].buttons, captions);
            EXPECT_EQ(testhooks::msgBoxes()[0].codes, set.codes);
            // problems() lists anything the session found wrong, joined into the failure message.
            EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("; ").toStdString();
            // ...is what the real box shows, in that order from left to right,
            // and its last button answers with the code the script gave.
            auto box = makeMsgBox("p", set.style, "t");
            // makeMsgBox builds the box without running it, so it can be shown and inspected here.
            EXPECT_EQ(captionsLeftToRight(*box), captions);
            for (auto *b : box->buttons())
                if (b->text() == captions.back())
                    ravo::testing::click(b);
            ASSERT_NE(box->clickedButton(), nullptr);
            // Each button carries its return code in the ravoCode property. The clicked last
            // button must carry the code the script answered with.
            EXPECT_EQ(box->clickedButton()->property("ravoCode").toInt(), set.codes.back());
        }
    }
}

TEST(MsgBoxTest, PressingEachButtonOfARealBoxReturnsItsCode)
{
    // No session may be active, or XMsgBox would answer from a script instead of opening a box.
    ASSERT_FALSE(testhooks::active());
    for (const ButtonSet &set : kSets) {
        for (std::size_t i = 0; i < set.codes.size(); ++i) {
            // The timer fires once XMsgBox's modal loop runs. The captured caption picks button i,
            // so every button of every style is pressed once.
            QTimer::singleShot(0, [caption = set.indonesian[static_cast<qsizetype>(i)]] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                for (auto *b : box->buttons())
                    if (b->text() == caption)
                        ravo::testing::click(b);
            });
            EXPECT_EQ(XMsgBox("Tekan", set.style, "RAVO"), set.codes[i]) << "style " << set.style << " button " << i;
        }
    }
}

TEST(MsgBoxTest, EscapeAnswersOnlyThroughCancelOrALoneOk)
{
    // Styles 2 and 4 have neither a Batal nor a lone OK, so they have no escape button.
    const std::pair<int, QString> cases[] = {{0, "OK"}, {1, "Batal"}, {2, ""}, {3, "Batal"}, {4, ""}, {5, "Batal"}};
    for (const auto &[style, escape] : cases) {
        auto box = makeMsgBox("p", style, "t");
        EXPECT_EQ(box->escapeButton() ? box->escapeButton()->text() : QString(), escape) << style;
    }
}

TEST(MsgBoxTest, IconAndDefaultButtonFollowTheStyleBits)
{
    // Bits 16, 32, 48 and 64 pick the critical, question, warning and information icons. 0x100
    // makes the second button the default and 0x200 the third. With only two buttons, 0x200 falls
    // back to the first.
    const struct {
        int style;
        QMessageBox::Icon icon;
        QString defaultButton;
    } cases[] = {
        {0, QMessageBox::NoIcon, "OK"},
        {16, QMessageBox::Critical, "OK"},
        {36, QMessageBox::Question, "&Ya"},
        {36 | 0x100, QMessageBox::Question, "&Tidak"},
        {48, QMessageBox::Warning, "OK"},
        {64, QMessageBox::Information, "OK"},
        {3 | 0x200, QMessageBox::NoIcon, "Batal"},
        {4 | 0x200, QMessageBox::NoIcon, "&Ya"}, // no third button: the first
    };
    for (const auto &c : cases) {
        auto box = makeMsgBox("p", c.style, "t");
        EXPECT_EQ(box->icon(), c.icon) << c.style;
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), c.defaultButton) << c.style;
    }
}

TEST(MsgBoxTest, PromptAndTitleAreShownAsGiven)
{
    auto box = makeMsgBox("Perhatian.\r\n<b>x</b>", 64, "RAVO");
    EXPECT_EQ(box->windowTitle(), "RAVO");
    // The carriage return before the line feed is dropped. The plain-text format shows the markup
    // as literal characters.
    EXPECT_EQ(box->text(), "Perhatian.\n<b>x</b>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(MsgBoxTest, AnIconHandleAsksForTheInformationIcon)
{
    testhooks::Session session;
    testhooks::answerMsgBoxes({6});
    // The nonzero fourth argument, 1234 here, turns the question bit 32 of 36 into the information
    // bit 64. The Ya/Tidak buttons (4) and the second-default bit stay.
    XMsgBox("p", 36 | 0x100, "t", 1234);
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 4 | 64 | 0x100);
}

TEST(MsgBoxTest, CaptionsAreRenamedByTextOnly)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Yes", "Ya"}, {"&Yes", "&Ya"}, {"No", "Tidak"}, {"&No", "&Tidak"}, {"Cancel", "Batal"},
        {"&Cancel", "&Batal"}, {"Abort", "Gugur"}, {"&Abort", "&Gugur"}, {"Ignore", "Abaikan"},
        {"&Ignore", "&Abaikan"}, {"Retry", "Ulang"}, {"&Retry", "&Ulang"}, {"OK", "OK"}, {"&Oui", "&Oui"},
    };
    // Captions are matched on their text, with or without a leading ampersand, which is kept. OK
    // and unknown captions such as &Oui pass unchanged.
    for (const auto &[system, renamed] : cases)
        EXPECT_EQ(indonesianCaption(system), renamed);
}

TEST(MsgBoxTest, EveryBoxIsRenamedAgain)
{
    testhooks::Session session;
    testhooks::answerMsgBoxes({6, 7});
    EXPECT_EQ(XMsgBox("satu", 36, "RAVO"), 6);
    EXPECT_EQ(XMsgBox("dua", 36, "RAVO"), 7);
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    // The second box gets the Indonesian captions too, not only the first.
    EXPECT_EQ(testhooks::msgBoxes()[1].buttons, (QStringList{"&Ya", "&Tidak"}));
}

TEST(MsgBoxTest, UnscriptedBoxIsAnsweredByItsDefaultAndReported)
{
    testhooks::Session session;
    // With no script, the box takes its default. 0x100 makes Tidak the default, which returns code
    // 7. The box is recorded as unanswered and counted as one problem.
    EXPECT_EQ(XMsgBox("Yakin?", 36 | 0x100, "RAVO"), 7);
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_FALSE(testhooks::msgBoxes()[0].answered);
    EXPECT_EQ(testhooks::problems().size(), 1);
}

TEST(MsgBoxTest, AnswerThatIsNoButtonAndLeftoverAnswersAreReported)
{
    testhooks::Session session;
    testhooks::answerMsgBoxes({6, 1});
    XMsgBox("Selesai.", 64, "RAVO");
    // Two problems: 6 is no button of an OK-only box, and the leftover 1 is never used.
    EXPECT_EQ(testhooks::problems().size(), 2) << testhooks::problems().join("; ").toStdString();
}

// A failure no handler caught is shown in Indonesian, the system's own text
// after the meaning.
TEST(GuardTest, FailuresAreShownInIndonesian)
{
    struct Case {
        std::function<void()> body;
        QString prompt;
    };
    // Each case throws one kind of failure. The prompt puts the Indonesian meaning first and the
    // exception's own text in parentheses after it. A db::DbError is shown as its message alone.
    const Case cases[] = {
        {[] {
             throw std::filesystem::filesystem_error("copy", "/x", std::make_error_code(std::errc::permission_denied));
         },
         "Kesalahan sistem: akses ditolak (filesystem error: copy: Permission denied [/x])."},
        {[] { throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "tulis"); },
         "Kesalahan sistem: disk penuh (tulis: No space left on device)."},
        {[] { throw std::bad_alloc(); }, "Memori tidak cukup (std::bad_alloc)."},
        {[] { throw db::DbError(5, "Basis data sedang dipakai oleh program lain (database is locked)."); },
         "Basis data sedang dipakai oleh program lain (database is locked)."},
    };
    for (const Case &c : cases) {
        testhooks::Session session;
        testhooks::answerMsgBoxes({1});
        // guarded returns false when the body throws, after showing one box of style 16: the
        // critical icon with OK.
        EXPECT_FALSE(guarded(c.body));
        ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
        EXPECT_EQ(testhooks::msgBoxes()[0].prompt.toStdString(), c.prompt.toStdString());
        EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
        EXPECT_EQ(testhooks::msgBoxes()[0].title, "Kesalahan");
    }
}

// A box opens over the window that asks, as that window's own.
TEST(MsgBoxTest, TheActiveWindowOwnsTheBox)
{
    ASSERT_FALSE(testhooks::active());
    QWidget window;
    window.setGeometry(300, 200, 400, 300);
    window.show();
    // The window is made active and waited for, so it is the window the box takes as its owner.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget *owner = nullptr;
    QTimer::singleShot(0, [&owner] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        owner = box->parentWidget();
        // Clicking the only button ends the modal loop. The box's parent tells which window owned
        // it.
        box->buttons().front()->click();
    });
    EXPECT_EQ(XMsgBox("Tekan", 0, "RAVO"), vbOK);
    EXPECT_EQ(owner, &window);
}

// A box asked from a modal window without a frame that never became active
// (the launcher, the long-text editor) is that window's own and opens centred
// over it: at 300, 200, 400 x 300 its centre is 499, 349.
TEST(MsgBoxTest, ABoxFromAModalWindowThatIsNotActiveOpensOverIt)
{
    ASSERT_FALSE(testhooks::active());
    QWidget other;
    other.setGeometry(20, 20, 100, 100);
    other.show();
    QDialog launcher(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    launcher.setGeometry(300, 200, 400, 300);
    QWidget *owner = nullptr;
    QRect shownAt;
    QTimer::singleShot(0, [&] {
        // Another window becomes active while the launcher runs modally. The launcher is then
        // modal but not active when the box is asked for.
        QApplication::setActiveWindow(&other);
        ASSERT_EQ(QApplication::activeWindow(), &other);
        // Scheduled before XMsgBox, so it fires inside the box's own loop.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            owner = box->parentWidget();
            shownAt = box->frameGeometry();
            box->buttons().front()->click();
        });
        XMsgBox("Data telah berhasil disimpan.", 64, "RAVO");
        // Hiding the launcher ends showModal and lets the test go on.
        launcher.hide();
    });
    // Blocks until the launcher hides. The checks below read what the inner timer stored.
    showModal(&launcher);
    EXPECT_EQ(owner, &launcher);
    EXPECT_LE(std::abs(shownAt.center().x() - 499), 1) << shownAt.center().x();
    EXPECT_LE(std::abs(shownAt.center().y() - 349), 1) << shownAt.center().y();
}

// The box is as wide as Qt lays out a box of the same text and buttons, and
// the whole text shows, whatever its title: short, long, or a long text.
TEST(MsgBoxTest, ABoxIsNeverNarrowerThanItsText)
{
    const QString longLine = QStringLiteral(
        "Jabatan dan Nama Menteri/Pimpinan Lembaga/Kepala Daerah/Direksi Penanggungjawab kegiatan harus diisi.");
    const std::pair<QString, QString> cases[] = {
        {"Perhatian.\nApakah Anda yakin untuk menghapus data ini?", "RAVO"},
        {"Data telah berhasil disimpan.", "Kesalahan Pengisian Data Usulan Kegiatan Baru"},
        {longLine + " " + longLine, "RAVO"},
    };
    for (const auto &[text, title] : cases) {
        SCOPED_TRACE(title.toStdString());
        auto box = makeMsgBox(text, 36, title);
        box->show();
        QApplication::processEvents();
        // A plain QMessageBox with the same icon, title, text and captions gives the width Qt's
        // own layout needs.
        QMessageBox plain(QMessageBox::Question, title, text);
        for (QAbstractButton *b : box->buttons())
            plain.addButton(b->text(), QMessageBox::ActionRole);
        plain.show();
        QApplication::processEvents();
        EXPECT_GE(box->width(), plain.width());
        const auto *label = box->findChild<QLabel *>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        // A wrapping label must be tall enough for its text at its width. A label that doesn't
        // wrap must be wide enough for its single line.
        if (label->wordWrap())
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        else
            EXPECT_GE(label->width(), label->sizeHint().width());
    }
}

} // namespace

// The boxes of a window with a title bar open with their frame centred over
// the window's frame, its first box as well as the later ones. The offscreen
// window system frames a window with 2 px on every side: the window at 300,
// 200, 400 x 300 has its frame from 298, 198 to 701, 501, centred at
// (298 + 701) / 2, (198 + 501) / 2 = 499, 349.
TEST(MsgBoxTest, EveryBoxOfAFramedWindowOpensCentredOverItsFrame)
{
    ASSERT_FALSE(testhooks::active());
    QDialog asker;
    asker.setGeometry(300, 200, 400, 300);
    std::vector<QRect> shownAt;
    QTimer::singleShot(0, [&] {
        // Waits until the asker is exposed, so its frame is known before any box opens.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&asker));
        for (const char *text : {"Data telah disimpan", "Data harus diisi dengan lengkap."}) {
            // Each box gets its own timer, scheduled just before its XMsgBox, so the first box and
            // the second are both measured.
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                // Waiting for exposure and processing events lets frameGeometry include the box's
                // frame.
                ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
                QApplication::processEvents();
                shownAt.push_back(box->frameGeometry());
                box->buttons().front()->click();
            });
            XMsgBox(QString::fromUtf8(text), 64, "RAVO");
        }
        asker.hide();
    });
    showModal(&asker);
    // Confirms the 2 px frame on every side before the centres are compared.
    ASSERT_EQ(asker.frameGeometry(), QRect(298, 198, 404, 304));
    ASSERT_EQ(shownAt.size(), 2u);
    for (const QRect &frame : shownAt) {
        EXPECT_LE(std::abs(frame.center().x() - 499), 1) << frame.center().x();
        EXPECT_LE(std::abs(frame.center().y() - 349), 1) << frame.center().y();
    }
}
