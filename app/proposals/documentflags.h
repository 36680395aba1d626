#pragma once
// The four attached-document flags of a proposal, as step IV and the edit
// form show them: each check box mirrored into its hidden box ("1" ticked,
// "0" not) by one handler that runs whether the user or the code ticks it,
// and the two special documents enabled by the kind of the proposing
// institution.

#include <QString>

#include <array>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace ravo {

struct DocumentFlags {
    QCheckBox *chkKAK = nullptr;
    QCheckBox *chkDSKK = nullptr;
    QCheckBox *chkPemda = nullptr;
    QCheckBox *chkBUMN = nullptr;
    // txt(31) to txt(34), hidden, each "0" at first.
    std::array<QLineEdit *, 4> txt{};

    QLineEdit *box(int index) const { return txt.at(static_cast<std::size_t>(index - 31)); }
};

// Builds the section "17." Persyaratan Umum and "18." Persyaratan Khusus with
// the four check boxes and their hidden boxes txt(31) to txt(34), from
// (left, top) in twips inside parent, each box mirroring its check box.
DocumentFlags documentFlagsSection(QWidget *parent, int left, int top);

// The height in twips that documentFlagsSection takes.
inline constexpr int kDocumentFlagsTwips = 3480;

// Keeps box at "1" while check is ticked and "0" while not, for a tick by the
// user or by code (setChecked) alike.
void mirrorDocumentFlag(QCheckBox *check, QLineEdit *box);

// The special documents by the institution kind: "PEMDA" enables only the
// regional council's letter and sets the enterprise's box to "0", "BUMN" the
// reverse; any other kind disables both.
void enableSpecialDocuments(const QString &kind, const DocumentFlags &flags);

} // namespace ravo
