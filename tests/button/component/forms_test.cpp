// The program's button definitions: compiling the readable sources, the
// definition files, and building a window's buttons through the component
// layer.

#include "block_walk.h"
#include "button/forms/definition_compiler.h"
#include "button/forms/window_buttons.h"
#include "button/stream/settings_stream.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_store.h"

#include <QFile>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace glintel::forms {
namespace {

// Reads a source from BUTTON_FORMS_DIR. A file that cannot be opened fails the test but still
// returns empty text.
QString readSource(const char *relative)
{
    QFile f(QStringLiteral(BUTTON_FORMS_DIR "/") + QString::fromLatin1(relative));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative;
    return QString::fromUtf8(f.readAll());
}

// Copies the bytes without a terminator into the std::vector form that walkRecords and
// readSettingsBlock take.
std::vector<std::uint8_t> bytes(const QByteArray &a)
{
    return {a.begin(), a.end()};
}

std::vector<std::string> recordNames(const QByteArray &block)
{
    std::vector<std::string> names;
    for (const auto &r : glintel::testing::walkRecords(bytes(block)))
        names.push_back(r.name);
    return names;
}

// Compiles the shared kinds.def together with one window source. The loader knows only p.jpg,
// which it returns as the bytes JPEGDATA; any other name gets nullopt, which MissingPicture turns
// into an error.
WindowDefinition compileWindow(const QString &window)
{
    return compileDefinitions({{"kinds.def", readSource("kinds.def")}, {"window.def", window}},
                              [](const QString &name) -> std::optional<QByteArray> {
                                  if (name == QLatin1String("p.jpg"))
                                      return QByteArray("JPEGDATA");
                                  return std::nullopt;
                              });
}

TEST(ButtonDefinitions, CommandKindsStoreTwentyOneSettingsAfterTheExtents)
{
    const auto w = compileWindow(QStringLiteral(R"(window frmTest
button cmdSimpan command-blue left 120 top 240 width 1215 height 375
  TX "&Simpan"
end
button cmd(2) command-green left 0 top 0 width 375 height 300 tab 7
  TX "..."
  ENAB False
end
button cmd(1) command-red left 0 top 0 width 1215 height 375
  TX "Batal \"x\""
  FONT "Tahoma" 8.25 bold
end
)"));
    ASSERT_EQ(w.window, "frmTest");
    ASSERT_EQ(w.buttons.size(), 3u);
    // Tab order: the file's, unless a button gives its own.
    EXPECT_EQ(w.buttons[0].objectName(), "cmdSimpan");
    EXPECT_EQ(w.buttons[1].objectName(), "cmd(2)");
    EXPECT_EQ(w.buttons[2].objectName(), "cmd(1)");
    EXPECT_EQ(w.buttons[2].tabIndex, 8);
    // The twips rectangle keeps the values from the source unscaled.
    EXPECT_EQ(w.buttons[0].twips, QRect(120, 240, 1215, 375));
    EXPECT_EQ(w.buttons[0].progId, "ucGlintel.Glintel");

    // Twenty-three records in all, with no picn or pich, since none of these buttons has a
    // picture.
    const std::vector<std::string> order = {"_extentx", "_extenty", "btype", "tx",    "enab",  "font",
                                            "coltype",  "focusr",   "bcol",  "bcolo", "fcol",  "fcolo",
                                            "mcol",     "mptr",     "micon", "umcol", "soft",  "picpos",
                                            "ngrey",    "fx",       "hand",  "check", "value"};
    const struct {
        std::int32_t back;
        bool enabled;
        std::int16_t weight;
        std::u16string caption;
    } expected[] = {
        {0x98593B, true, 400, u"&Simpan"}, {0x4BA567, false, 400, u"..."}, {0x103CDD, true, 700, u"Batal \"x\""}};
    for (std::size_t i = 0; i < 3; ++i) {
        const QByteArray &block = w.buttons[i].block;
        EXPECT_EQ(recordNames(block), order);
        const PropertyBag bag = readSettingsBlock(bytes(block));
        EXPECT_EQ(bag.readInt32("BTYPE", 0), 5);
        EXPECT_EQ(bag.readInt32("COLTYPE", 0), 2);
        EXPECT_EQ(bag.readInt32("BCOL", 0), expected[i].back);
        // The hover back colour is stored equal to the normal one for every command kind.
        EXPECT_EQ(bag.readInt32("BCOLO", 0), expected[i].back);
        EXPECT_EQ(bag.readInt32("FCOL", 0), 0xFFFFFF);
        EXPECT_EQ(bag.readInt16("MPTR", 0), 1);
        // The fallback is the opposite of the expected value, so a missing ENAB record cannot
        // pass.
        EXPECT_EQ(bag.readBool("ENAB", !expected[i].enabled), expected[i].enabled);
        EXPECT_EQ(bag.readString("TX", u""), expected[i].caption);
        const Font font = bag.readFont("FONT", {});
        EXPECT_EQ(font.name, "Tahoma");
        // Size 8.25 is stored as 82500, that is 8.25 × 10000.
        EXPECT_EQ(font.size, 82500);
        EXPECT_EQ(font.weight, expected[i].weight);
    }
    const PropertyBag first = readSettingsBlock(bytes(w.buttons[0].block));
    EXPECT_EQ(first.readInt32("_extentx", 0), pixelsToHimetric(81));
    // 1215 twips / 15 = 81 px and 375 / 15 = 25 px.
    EXPECT_EQ(first.readInt32("_extenty", 0), pixelsToHimetric(25));
}

TEST(ButtonDefinitions, PicturesComeFromFilesAndNoneLeavesThemOut)
{
    const auto w = compileWindow(QStringLiteral(R"(window frmTest
button a launcher left 0 top 0 width 1575 height 1455
  TX "A"
  PICN file p.jpg
  PICH file p.jpg
end
button b launcher left 0 top 0 width 1575 height 1455
  TX "B"
  PICN file p.jpg
  PICN none
end
)"));
    // Button a names the same file for both PICN and PICH, so both records are present.
    const PropertyBag a = readSettingsBlock(bytes(w.buttons[0].block));
    ASSERT_TRUE(a.readPicture("PICN"));
    EXPECT_EQ(a.readPicture("PICN")->data, bytes("JPEGDATA"));
    EXPECT_EQ(recordNames(w.buttons[0].block).size(), 25u);  // the extents and all 23 settings
    EXPECT_EQ(recordNames(w.buttons[1].block).size(), 23u);
    // A later PICN none removes the picture given on the line before it.
    EXPECT_FALSE(readSettingsBlock(bytes(w.buttons[1].block)).contains("PICN"));
}

struct Broken {
    const char *name;
    const char *text;
    const char *message;  // part of the error, with the line
};

const Broken kBroken[] = {
    {"NoCaption", "window w\nbutton a command-blue left 0 top 0 width 15 height 15\nend\n", "window.def:2: button a has no value for TX"},
    {"UnknownKey", "window w\nbutton a command-blue left 0 top 0 width 15 height 15\n  COLOUR 5\nend\n", "window.def:3: unknown setting 'COLOUR'"},
    {"BadBoolean", "window w\nbutton a command-blue left 0 top 0 width 15 height 15\n  ENAB yes\nend\n", "window.def:3: 'yes' is neither"},
    {"Int16Overflow", "window w\nbutton a command-blue left 0 top 0 width 15 height 15\n  MPTR 40000\nend\n", "window.def:3: '40000' is not a number"},
    {"UnquotedCaption", "window w\nbutton a command-blue left 0 top 0 width 15 height 15\n  TX Simpan\nend\n", "window.def:3: TX takes a quoted string"},
    {"OpenString", "window w\nbutton a command-blue left 0 top 0 width 15 height 15\n  TX \"Simpan\nend\n", "window.def:3: unterminated string"},
    {"MissingPicture", "window w\nbutton a launcher left 0 top 0 width 15 height 15\n  TX \"a\"\n  PICN file q.jpg\nend\n", "window.def:4: cannot read picture 'q.jpg'"},
    {"UnknownKind", "window w\nbutton a command-pink left 0 top 0 width 15 height 15\nend\n", "window.def:2: unknown kind 'command-pink'"},
    {"PlaceTwice", "window w\nbutton a command-blue left 0 top 0 left 5 width 15 height 15\nend\n", "window.def:2: 'left' given twice"},
    {"NoHeight", "window w\nbutton a command-blue left 0 top 0 width 15\nend\n", "window.def:2: button a has no height"},
    {"Twice", "window w\nbutton a(1) command-blue left 0 top 0 width 15 height 15\n TX \"\"\nend\nbutton a(1) command-blue left 0 top 0 width 15 height 15\n TX \"\"\nend\n", "window.def:5: button a(1) defined twice"},
    {"NoEnd", "window w\nbutton a command-blue left 0 top 0 width 15 height 15\n  TX \"a\"\n", "window.def:2: no 'end'"},
    {"ButtonFirst", "button a command-blue left 0 top 0 width 15 height 15\nend\n", "window.def:1: button before its window"},
    {"BadName", "window w\nbutton 1a command-blue left 0 top 0 width 15 height 15\nend\n", "window.def:2: '1a' is not a control name"},
    {"NoWindow", "# nothing\n", "no window defined"},
};

class BrokenDefinition : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenDefinition, IsRefusedWithItsLine)
{
    try {
        compileWindow(QString::fromUtf8(GetParam().text));
        FAIL() << "accepted";
    } catch (const DefinitionError &e) {
        // Any DefinitionError whose text contains the expected message passes; a different
        // exception type escapes and fails the test.
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// The test name comes from each entry's name, so names must be unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(ButtonDefinitions, BrokenDefinition, ::testing::ValuesIn(kBroken),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DefinitionFile, RoundTripsAndRefusesDamagedData)
{
    WindowDefinition w{"frmX", {{"cmd", 3, QRect(1, 2, 3, 4), 5, "ucGlintel.Glintel", QByteArray("block")}}};
    const QByteArray data = writeWindowDefinition(w);
    EXPECT_EQ(readWindowDefinition(data), w);
    // Prefixes of every seventh length, starting with the empty one, are all refused, and so is
    // the full data with one extra byte. This shows the reader rejects both truncated data and
    // trailing data.
    for (qsizetype cut = 0; cut < data.size(); cut += 7)
        EXPECT_FALSE(readWindowDefinition(data.left(cut))) << cut;
    EXPECT_FALSE(readWindowDefinition(data + "x"));
}

TEST(DefinitionFile, TwipsToPixels)
{
    EXPECT_EQ(twipsToPixels(1575), 105);
    // 7 / 15 rounds down to 0 and 8 / 15 rounds up to 1, so conversion rounds to the nearest
    // pixel.
    EXPECT_EQ(twipsToPixels(7), 0);
    EXPECT_EQ(twipsToPixels(8), 1);
    // 360 / 15 = 24, 1560 / 15 = 104, 1575 / 15 = 105 and 1455 / 15 = 97.
    EXPECT_EQ(twipsToPixels(QRect(360, 1560, 1575, 1455)), QRect(24, 104, 105, 97));
}

TEST(LauncherDefinitions, FourButtonsWithTheirPictures)
{
    // The definitions for frmInfo are built in; an unknown window name gives an empty result, as
    // frmNone shows.
    const auto w = buttonDefinitions(QStringLiteral("frmInfo"));
    ASSERT_TRUE(w);
    const struct {
        const char *name;
        int left;
        const char16_t *caption;
    } expected[] = {{"cmdTambah", 360, u"Tambah Usulan"},
                    {"cmdDaftar", 2280, u"Daftar Usulan"},
                    {"cmdEkspor", 4200, u"Ekspor Usulan"},
                    {"cmdReset", 6120, u"Reset Aplikasi"}};
    ASSERT_EQ(w->buttons.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const ButtonDefinition &b = w->buttons[i];
        EXPECT_EQ(b.objectName().toStdString(), expected[i].name);
        EXPECT_EQ(b.twips, QRect(expected[i].left, 1560, 1575, 1455));
        const PropertyBag bag = readSettingsBlock(bytes(b.block));
        EXPECT_EQ(bag.records().size(), 24u);  // the extents and 22 settings: no hover picture
        EXPECT_EQ(bag.readString("TX", u""), expected[i].caption);
        EXPECT_EQ(bag.readInt32("BTYPE", 0), 4);
        EXPECT_EQ(bag.readInt32("COLTYPE", 0), 1);
        EXPECT_EQ(bag.readInt32("BCOL", 0), 0xC8D0D4);
        // A fallback of -1 makes a missing FCOL record fail instead of reading as 0.
        EXPECT_EQ(bag.readInt32("FCOL", -1), 0);
        EXPECT_EQ(bag.readInt32("PICPOS", 0), 2);
        const Font font = bag.readFont("FONT", {});
        EXPECT_EQ(font.size, 97500);
        EXPECT_EQ(font.weight, 700);
        const auto picture = bag.readPicture("PICN");
        ASSERT_TRUE(picture);
        // The stored picture decodes as a PNG of 64 x 63.
        const QImage image = QImage::fromData(picture->data.data(), static_cast<int>(picture->data.size()), "PNG");
        EXPECT_EQ(image.size(), QSize(64, 63)) << expected[i].name;
    }
    EXPECT_FALSE(buttonDefinitions(QStringLiteral("frmNone")));
}

class WindowButtonsTest : public ::testing::Test {
protected:
    ravo::testing::TempRegistrationStore store_;
};

TEST_F(WindowButtonsTest, LauncherButtonsAreCreatedPlacedAndClickable)
{
    // The library is registered in this test only; UnregisteredComponentOrUnknownWindowIsAnError
    // leaves the store empty.
    ASSERT_EQ(store_.registerLibrary(GLINTEL_LIBRARY), com::S_OK);
    QWidget window;
    window.resize(528, 316);
    // Parented to window, so WindowButtons is destroyed along with it.
    auto *buttons = new WindowButtons(QStringLiteral("frmInfo"), &window);
    ASSERT_EQ(buttons->buttons().size(), 4u);
    HostedButton *tambah = buttons->button(QStringLiteral("cmdTambah"));
    ASSERT_NE(tambah, nullptr);
    // The name alone finds cmdTambah, but the same name with a second argument of 0 finds nothing.
    EXPECT_EQ(buttons->button(QStringLiteral("cmdTambah"), 0), nullptr);
    QWidget *w = window.findChild<QWidget *>(QStringLiteral("cmdTambah"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(w, tambah->widget());
    EXPECT_EQ(w->geometry(), QRect(24, 104, 105, 97));
    // 6120 / 15 = 408, with the same 104 top and 105 x 97 size as the first button.
    EXPECT_EQ(buttons->button(QStringLiteral("cmdReset"))->widget()->geometry(), QRect(408, 104, 105, 97));
    EXPECT_EQ(tambah->caption(), "Tambah Usulan");

    window.show();
    int clicks = 0;
    QObject::connect(tambah, &HostedButton::Click, [&] { ++clicks; });
    ravo::testing::click(w, QPointF(50, 50));
    EXPECT_EQ(clicks, 1);

    QStringList changes;
    QObject::connect(tambah, &HostedButton::propertyChanged, [&](const QString &key) { changes << key; });
    // Disabling through HostedButton reaches the hosted widget and emits propertyChanged once,
    // with ENAB.
    tambah->setEnabled(false);
    EXPECT_FALSE(tambah->isEnabled());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(changes, QStringList{"ENAB"});
}

TEST_F(WindowButtonsTest, UnregisteredComponentOrUnknownWindowIsAnError)
{
    QWidget window;
    // Without the registered library, building the buttons throws AutomationError; an unknown
    // window throws runtime_error.
    EXPECT_THROW(WindowButtons(QStringLiteral("frmInfo"), &window), com::AutomationError);
    EXPECT_THROW(WindowButtons(QStringLiteral("frmNone"), &window), std::runtime_error);
}

} // namespace
} // namespace glintel::forms
