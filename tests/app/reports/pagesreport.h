#pragma once
// A report of plain captions, as many pages of it as a test needs.

#include "platform/report/report.h"

#include <QString>

#include <memory>
#include <vector>

namespace ravo::testing {

// A report of `lines` one-line captions, "baris 1" to "baris <lines>".
// Each is a line of the 9-point body type, 210 twips (DejaVu Sans spaces its
// lines 1.164 em: 180 twips x 1.164 = 209.5, rounded up), with 100 twips
// above it except at the top of a page. The body of an A4 page runs from the
// top margin (1134) to the page number's line (16838 - 1134 - 400 = 15304):
// 14170 twips, which hold 210 + 45 x 310 = 14160, 46 captions. 200 captions
// are 4 pages of 46 and a fifth of 16.
inline std::unique_ptr<report::Report> pagesReport(int lines)
{
    auto r = std::make_unique<report::Report>("r", "r.ttx", std::vector<report::FieldDef>{});
    report::Section &s = r->addSection("Section1");
    for (int i = 0; i < lines; ++i) {
        report::Element e;
        e.kind = report::Element::Caption;
        e.label = QString("baris %1").arg(i + 1);
        s.elements.push_back(e);
    }
    return r;
}

} // namespace ravo::testing
