#pragma once
// A stored proposal with every column filled, open in the edit form.

#include "app/proposals/frmedit.h"
#include "tests/app/proposals/entryfixture.h"

#include <QComboBox>
#include <QString>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ravo::testing {

struct ShownBox {
    QString prompt;
    int style;
    QString title;
    bool operator==(const ShownBox &) const = default;
};

inline void PrintTo(const ShownBox &b, std::ostream *os)
{
    *os << b.prompt.toStdString() << " / " << b.style << " / " << b.title.toStdString();
}

class EditTest : public EntryTest {
protected:
    // The vertical bar of the page, worked out by hand from the design's
    // sizes at 15 twips to a pixel, "\" dividing whole numbers: the page is
    // 76275 twips high, the client area 8460. Max = (76275 - 8460) \ 15 =
    // 4521; pages p = 4521 \ (8460 \ 15) + 1 = 4521 \ 564 + 1 = 9; page
    // step = 4521 \ 9 = 502.
    struct PageBar {
        int max;
        int largeChange;
    };
    static constexpr PageBar kPageBar{4521, 502};

    // Every column of a proposal of a district of a province, key above
    // 32767; amounts are stored in ten-thousandths. kind, name and district choose the institution.
    void fullProposal(std::int64_t id = 40001, const std::string &kind = "PEMDA",
                      const std::string &name = "Jawa Barat", const std::string &district = "Kabupaten Bogor",
                      const std::string &yesNo = "1, 0, 1, 0")
    {
        sql("INSERT INTO tUsulan VALUES (" + std::to_string(id) +
            ", 'Jalan Desa', 'Village Roads', 2, 'Pinjaman', '" + kind + "', '" + name + "', '" + district +
            "', 24, 2011, 15000000000, 2500000000, 750000000, 15, 'Latar' || char(13) || char(10) || 'belakang', 'Background', "
            "'Lingkup', 'Scope', 2, 'Program A', 'Fokus B', 'Outcome ID', 'Outcome EN', 'Output ID', 'Output EN', "
            "'Kait ID', 'Kait EN', 'Teknis', 'Finansial', 'Ekonomi', 'Dampak', " +
            yesNo + ")");
    }

    std::string row(std::int64_t id = 40001)
    {
        const auto r = rows("SELECT * FROM tUsulan WHERE IDUsulan = " + std::to_string(id));
        return r.empty() ? std::string() : r.front();
    }

    // The form loaded on a proposal, as the list's "&Edit" opens it.
    std::unique_ptr<frmEdit> open(std::int64_t id = 40001)
    {
        entryState().EditMode = true;
        std::unique_ptr<frmEdit> w(frmEdit::open(id));
        if (w)
            w->show();
        return w;
    }

    using Box = ShownBox;
    static std::vector<Box> boxes()
    {
        std::vector<Box> out;
        for (const auto &m : testhooks::msgBoxes())
            out.push_back({m.prompt, m.style, m.title});
        return out;
    }
};

} // namespace ravo::testing
