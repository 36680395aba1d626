#pragma once
// The report windows the program opens by name.

namespace ravo {

// Registers the signatory dialog "rptRAVO2", which the proposal list's
// "&Cetak" opens.
void registerReportWindows();

} // namespace ravo
