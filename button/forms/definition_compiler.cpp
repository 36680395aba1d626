/*
 * Compiles readable button definitions into a WindowDefinition. compileDefinitions reads each
 * source line by line through tokenize and keeps at most one open kind or button block. Lines
 * inside a block go to parseSetting; lines outside it declare a kind, the window or a button. A
 * kind is a settings map that a later kind or button copies when it names it. After every source
 * is read, each pending button gets a unique-name check, a tab index and a settings block from
 * settingsBlock, and the buttons are stably sorted by tab index; every mistake throws
 * DefinitionError through fail, carrying the source name and line.
 */
#include "button/forms/definition_compiler.h"

#include "button/component/glintel_component.h"
#include "button/stream/settings_stream.h"
#include "button/stream/text_codec.h"

#include <QRegularExpression>
#include <limits>
#include <map>
#include <set>

namespace glintel::forms {

namespace {

// Key to value; a picture that is none has no entry.
using Settings = std::map<std::string, Value>;

// Where a line came from, for messages. The line is 1-based, and source points into the caller's
// sources vector, so a Place must not outlive that vector.
struct Place {
    const DefinitionSource *source;
    int line;
};

// Builds the message as name:line: message, e.g. "frm.txt:12: unknown setting 'XX'", and throws
// it, so it never returns.
[[noreturn]] void fail(const Place &at, const QString &message)
{
    throw DefinitionError(QStringLiteral("%1:%2: %3").arg(at.source->name).arg(at.line).arg(message).toStdString());
}

// Words of a line: bare words, or double-quoted strings with \" and \\.
QStringList tokenize(const QString &line, const Place &at)
{
    // A quoted word keeps its opening quote as a marker and loses the closing one, so isString can
    // tell it from a bare word and callers strip it with mid(1). For example, TX "say \"hi\""
    // gives the words TX and "say "hi with only the leading quote kept. A '#' outside quotes ends
    // the line; inside quotes it is text.
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'#')
            break;
        if (c == u'"') {
            QString word = QStringLiteral("\"");
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == u'\\' && i + 1 < n && (line[i + 1] == u'"' || line[i + 1] == u'\\')) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == u'"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed)
                fail(at, QStringLiteral("unterminated string"));
            words << word;
            continue;
        }
        const qsizetype start = i;
        // A bare word also stops at '#', so 5#note gives the word 5 and drops the rest of the
        // line.
        while (i < n && !line[i].isSpace() && line[i] != u'#')
            ++i;
        words << line.mid(start, i - start);
    }
    return words;
}

bool isString(const QString &word)
{
    return word.startsWith(u'"');
}

// A 0x or 0X prefix selects hexadecimal, otherwise decimal; min and max are inclusive. For
// example, 0x98593B gives 9984315. A quoted word is refused.
qint64 parseNumber(const QString &word, qint64 min, qint64 max, const Place &at)
{
    bool ok = false;
    qint64 v = 0;
    if (word.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = word.mid(2).toLongLong(&ok, 16);
    else
        v = word.toLongLong(&ok, 10);
    if (!ok || isString(word) || v < min || v > max)
        fail(at, QStringLiteral("'%1' is not a number from %2 to %3").arg(word).arg(min).arg(max));
    return v;
}

// Case-insensitive, so true and FALSE are accepted; any other word fails.
bool parseBool(const QString &word, const Place &at)
{
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    fail(at, QStringLiteral("'%1' is neither True nor False").arg(word));
}

// Exact, case-sensitive match by linear search over kButtonSettingKeys, so tx is unknown; the
// pointer returned refers into that table.
const SettingKey *findKey(const QString &word)
{
    for (const SettingKey &k : kButtonSettingKeys)
        if (word == QLatin1String(k.name.data(), static_cast<qsizetype>(k.name.size())))
            return &k;
    return nullptr;
}

// w[0] is the FONT key itself, w[1] the quoted name and w[2] the size. The name is kept as UTF-8,
// so the 255 limit counts UTF-8 bytes, and it is refused when its Windows-1252 form contains '?'.
// The size must be above 0 and at most 1000 points. Attributes after the size are matched
// case-insensitively and may repeat: bold sets weight 700, and the others set their flags.
Font parseFont(const QStringList &w, const Place &at)
{
    if (w.size() < 3 || !isString(w[1]))
        fail(at, QStringLiteral("FONT needs a quoted name and a point size"));
    Font f;
    f.name = w[1].mid(1).toStdString();
    if (utf8ToWindows1252(f.name).find('?') != std::string::npos || f.name.size() > 255)
        fail(at, QStringLiteral("font name not in the ANSI code page or too long"));
    bool ok = false;
    const double points = w[2].toDouble(&ok);
    if (!ok || points <= 0 || points > 1000)
        fail(at, QStringLiteral("'%1' is not a point size").arg(w[2]));
    f.setPoints(points);
    for (qsizetype i = 3; i < w.size(); ++i) {
        const QString a = w[i].toLower();
        if (a == QLatin1String("bold"))
            f.weight = 700;
        else if (a == QLatin1String("italic"))
            f.italic = true;
        else if (a == QLatin1String("underline"))
            f.underline = true;
        else if (a == QLatin1String("strikeout"))
            f.strikethrough = true;
        else
            fail(at, QStringLiteral("unknown font attribute '%1'").arg(w[i]));
    }
    return f;
}

// One "KEY value" line into the settings.
void parseSetting(const QStringList &w, Settings &settings, const Place &at,
                  const PictureLoader &loadPicture)
{
    const SettingKey *key = findKey(w[0]);
    if (!key)
        fail(at, QStringLiteral("unknown setting '%1'").arg(w[0]));
    const std::string name(key->name);
    // Font and Picture check their own word counts; every other kind takes exactly the key and one
    // value.
    if (key->kind != SettingKind::Font && key->kind != SettingKind::Picture && w.size() != 2)
        fail(at, QStringLiteral("%1 takes one value").arg(w[0]));
    switch (key->kind) {
    case SettingKind::Int16:
        settings[name] = static_cast<std::int16_t>(parseNumber(w[1], std::numeric_limits<std::int16_t>::min(),
                                                               std::numeric_limits<std::int16_t>::max(), at));
        break;
    // Accepts -2147483648 through 0xFFFFFFFF and passes through uint32, so 0xFFFFFFFF is stored as
    // -1 and 0x80000005 as a negative int32.
    case SettingKind::Int32:
        // Colours are written as unsigned hexadecimal; they keep their bits.
        settings[name] = static_cast<std::int32_t>(static_cast<std::uint32_t>(
            parseNumber(w[1], std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max(), at)));
        break;
    case SettingKind::Bool:
        settings[name] = parseBool(w[1], at);
        break;
    case SettingKind::String:
        if (!isString(w[1]))
            fail(at, QStringLiteral("%1 takes a quoted string").arg(w[0]));
        // Strips the quote marker and stores the text as UTF-16.
        settings[name] = w[1].mid(1).toStdU16String();
        break;
    case SettingKind::Font:
        settings[name] = parseFont(w, at);
        break;
    // empty stores an empty Picture object. none erases the entry, which also drops a picture
    // inherited from a kind. file reads the bytes through loadPicture, with the name quoted or
    // bare.
    case SettingKind::Picture: {
        const QString what = w.size() > 1 ? w[1].toLower() : QString();
        if (what == QLatin1String("empty") && w.size() == 2) {
            settings[name] = Picture{};
        } else if (what == QLatin1String("none") && w.size() == 2) {
            settings.erase(name);
        } else if (what == QLatin1String("file") && w.size() == 3) {
            const QString file = isString(w[2]) ? w[2].mid(1) : w[2];
            // Without a loader, every picture file fails to load.
            const auto bytes = loadPicture ? loadPicture(file) : std::nullopt;
            if (!bytes)
                fail(at, QStringLiteral("cannot read picture '%1'").arg(file));
            settings[name] = Picture{std::vector<std::uint8_t>(bytes->begin(), bytes->end())};
        } else {
            fail(at, QStringLiteral("%1 takes 'empty', 'none' or 'file NAME'").arg(w[0]));
        }
        break;
    }
    }
}

// The extents go first, then the keys in kButtonSettingKeys order, whatever order the definitions
// used. A missing key fails with the button's name, except picture keys other than MICON, which
// are simply not written; so MICON none passes parseSetting but fails here.
QByteArray settingsBlock(const Settings &settings, int widthPx, int heightPx, const QString &button,
                         const Place &at)
{
    PropertyBag bag;
    writeExtents(bag, widthPx, heightPx);
    for (const SettingKey &k : kButtonSettingKeys) {
        const auto it = settings.find(std::string(k.name));
        if (it != settings.end())
            bag.write(k.name, it->second);
        else if (k.kind != SettingKind::Picture || k.name == "MICON")
            fail(at, QStringLiteral("button %1 has no value for %2")
                         .arg(button, QLatin1String(k.name.data(), static_cast<qsizetype>(k.name.size()))));
    }
    const std::vector<std::uint8_t> block = writeSettingsBlock(bag);
    return QByteArray(reinterpret_cast<const char *>(block.data()), static_cast<qsizetype>(block.size()));
}

// A button between its line and the end of compilation. Its settings start as a copy of its kind
// and take the lines of its block. ownTab records whether a tab was given, since tabIndex 0 is
// itself a valid value.
struct PendingButton {
    ButtonDefinition definition;
    Settings settings;
    Place at;
    bool ownTab = false;
};

// "button NAME[(INDEX)] KIND left L top T width W height H [tab N]"
PendingButton parseButtonLine(const QStringList &w, const std::map<QString, Settings> &kinds, const Place &at)
{
    // Accepts an identifier with an optional decimal index in parentheses, e.g. cmd(0). The index
    // runs from 0 to 32767 and is -1 when absent.
    static const QRegularExpression nameForm(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d+)\\))?$"));
    if (w.size() < 3)
        fail(at, QStringLiteral("button needs a name and a kind"));
    const auto m = nameForm.match(w[1]);
    if (!m.hasMatch())
        fail(at, QStringLiteral("'%1' is not a control name").arg(w[1]));
    PendingButton b{{}, {}, at, false};
    b.definition.name = m.captured(1);
    b.definition.index = m.captured(2).isEmpty() ? -1 : static_cast<int>(parseNumber(m.captured(2), 0, 32767, at));
    b.definition.progId = QString::fromLatin1(kGlintelProgId);
    const auto kind = kinds.find(w[2]);
    if (kind == kinds.end())
        fail(at, QStringLiteral("unknown kind '%1'").arg(w[2]));
    b.settings = kind->second;
    std::map<QString, int> place;
    // Placement words are read in pairs from w[3], each value 0 to 1,000,000 twips, and a repeated
    // word fails. A trailing word without a value is skipped by the loop and caught by the
    // odd-count check below.
    for (qsizetype i = 3; i + 1 < w.size(); i += 2)
        if (!place.emplace(w[i], static_cast<int>(parseNumber(w[i + 1], 0, 1'000'000, at))).second)
            fail(at, QStringLiteral("'%1' given twice").arg(w[i]));
    if ((w.size() - 3) % 2 != 0)
        fail(at, QStringLiteral("'%1' has no value").arg(w.last()));
    // Unknown words are refused only after every value has parsed, so a bad value is reported
    // before an unknown word.
    for (const auto &[word, value] : place) {
        (void)value;
        if (word != QLatin1String("left") && word != QLatin1String("top") && word != QLatin1String("width") &&
            word != QLatin1String("height") && word != QLatin1String("tab"))
            fail(at, QStringLiteral("unknown placement '%1'").arg(word));
    }
    for (const char *need : {"left", "top", "width", "height"})
        if (!place.count(QLatin1String(need)))
            fail(at, QStringLiteral("button %1 has no %2").arg(w[1], QLatin1String(need)));
    // All four words are present here, so operator[] inserts nothing; the rectangle stays in
    // twips.
    b.definition.twips = QRect(place["left"], place["top"], place["width"], place["height"]);
    if (place.count(QStringLiteral("tab"))) {
        b.definition.tabIndex = place["tab"];
        b.ownTab = true;
    }
    return b;
}

} // namespace

// Kinds persist across sources, so kinds from an earlier file serve later ones; only one window is
// allowed over all sources.
WindowDefinition compileDefinitions(const std::vector<DefinitionSource> &sources, const PictureLoader &loadPicture)
{
    std::map<QString, Settings> kinds;
    WindowDefinition window;
    std::vector<PendingButton> buttons;

    for (const DefinitionSource &source : sources) {
        const QStringList lines = source.text.split(u'\n');
        // At most one block is open at a time. openButton points at buttons.back() and stays
        // valid, because no new button can be pushed while a block is open: a button line inside a
        // block is read as an unknown setting.
        Settings *openKind = nullptr;
        PendingButton *openButton = nullptr;
        // The line that opened the current block, used for the error about a missing end.
        Place opened{&source, 0};
        for (int i = 0; i < lines.size(); ++i) {
            const Place at{&source, i + 1};
            const QStringList w = tokenize(lines[i], at);
            // Blank and comment-only lines give no words.
            if (w.isEmpty())
                continue;
            const QString &head = w[0];
            if (head == QLatin1String("end")) {
                if (!openKind && !openButton)
                    fail(at, QStringLiteral("'end' without a kind or button"));
                openKind = nullptr;
                openButton = nullptr;
            } else if (openKind || openButton) {
                // Inside a block every line other than end is a setting, so kind or window there
                // fails as an unknown setting.
                parseSetting(w, openKind ? *openKind : openButton->settings, at, loadPicture);
            } else if (head == QLatin1String("kind")) {
                if (w.size() != 2 && !(w.size() == 4 && w[2] == QLatin1String("like")))
                    fail(at, QStringLiteral("kind NAME [like OTHER]"));
                if (kinds.count(w[1]))
                    fail(at, QStringLiteral("kind '%1' defined twice").arg(w[1]));
                Settings k;
                if (w.size() == 4) {
                    const auto base = kinds.find(w[3]);
                    if (base == kinds.end())
                        fail(at, QStringLiteral("unknown kind '%1'").arg(w[3]));
                    k = base->second;
                }
                // Copies k into a new map entry and keeps its address; map entries keep their
                // address as others are added.
                openKind = &(kinds[w[1]] = k);
                opened = at;
            } else if (head == QLatin1String("window")) {
                if (w.size() != 2 || isString(w[1]))
                    fail(at, QStringLiteral("window NAME"));
                if (!window.window.isEmpty())
                    fail(at, QStringLiteral("a second window '%1'").arg(w[1]));
                window.window = w[1];
            } else if (head == QLatin1String("button")) {
                // The window must come earlier, in this source or an earlier one.
                if (window.window.isEmpty())
                    fail(at, QStringLiteral("button before its window"));
                buttons.push_back(parseButtonLine(w, kinds, at));
                openButton = &buttons.back();
                opened = at;
            } else {
                fail(at, QStringLiteral("unexpected '%1'").arg(head));
            }
        }
        // A block cannot run across files.
        if (openKind || openButton)
            fail(opened, QStringLiteral("no 'end' before the end of the file"));
    }
    if (window.window.isEmpty())
        throw DefinitionError("no window defined");

    std::set<QString> names;
    int nextTab = 0;
    for (PendingButton &b : buttons) {
        // Names are compared by objectName, so cmd, cmd(0) and cmd(1) are three distinct buttons.
        if (!names.insert(b.definition.objectName()).second)
            fail(b.at, QStringLiteral("button %1 defined twice").arg(b.definition.objectName()));
        // A button without its own tab takes one more than the previous button in file order: no
        // tab, tab 3, no tab gives 0, 3, 4.
        if (!b.ownTab)
            b.definition.tabIndex = nextTab;
        nextTab = b.definition.tabIndex + 1;
        // The extents are the twips size in pixels: width 1575 and height 1455 give 105 by 97.
        b.definition.block = settingsBlock(b.settings, twipsToPixels(b.definition.twips.width()),
                                           twipsToPixels(b.definition.twips.height()),
                                           b.definition.objectName(), b.at);
        window.buttons.push_back(std::move(b.definition));
    }
    // Stable, so buttons with equal tab indexes keep their file order.
    std::stable_sort(window.buttons.begin(), window.buttons.end(),
                     [](const ButtonDefinition &a, const ButtonDefinition &b) { return a.tabIndex < b.tabIndex; });
    return window;
}

} // namespace glintel::forms
