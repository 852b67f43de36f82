// The sample's union company, which keeps posted dues-remittance journals and the member-management
// module's tables, and its neighbour that keeps neither: what the member-journal switch of the
// upgrade must tell apart. The union's employer reports come in as XML and are stored through the
// imported-remittance store (tables/or/imported_remittance_store.h) once the company's files are
// written, so the sample holds them exactly as the parse that guards them accepted them.
#pragma once

#include <cstdint>

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

inline constexpr char16_t kRemittanceCompany[] = u"SKILA";
inline constexpr char16_t kNoRemittanceCompany[] = u"ANSKILA";
// Below the member-journal switch's version, so that the upgrade looks at both.
inline constexpr int32_t kRemittanceCompaniesSubVersion = 500;

// The employer (its customer number, stored right-justified by the journal heads) and the posted
// journals (their BatchIds): November 2023's, whose claims are settled 2, 2, 1 and whose money a
// bank transfer paid on to the union; October's, settled 2, 2, and its reversal; and December's,
// made from the employer's report, whose Reference names the posted member payment head
// kRemittanceReportReference.
inline constexpr char16_t kRemittanceEmployer[] = u"5501";
inline constexpr int32_t kPartlySettledJournal = 9201;
inline constexpr int32_t kSettledJournal = 9202;
inline constexpr int32_t kReversingJournal = 9203;
inline constexpr int32_t kReportJournal = 9204;
inline constexpr int32_t kRemittanceReportReference = 4711;
// The two imported reports (their IDBXMLH RecordIds, in the order stored): the December report
// of kReportJournal and the November report of kPartlySettledJournal.
inline constexpr int32_t kDecemberReportHead = 1;
inline constexpr int32_t kNovemberReportHead = 2;
// The member group (its MEGDHEAD RecordId) whose subscription lines are a weekday subscriber's
// (line 1) and a free-of-charge line of the member with an allergy (line 2).
inline constexpr int32_t kRemittanceMemberGroup = 9541;

void AppendRemittanceJournalRows(const String& tableName, RecordImages& rows);

// The XML text of a report (kDecemberReportHead or kNovemberReportHead).
String SampleRemittanceReportText(int32_t head);

// Whether the company has reports to store: the plan writes the report files.
bool StoresRemittanceReports(const CompanyPlan& company, const InstallationPlan& plan);
// Stores the company's employer reports through the imported-remittance store, with the clock
// pinned to their arrival; raises when a report is refused or takes another RecordId than its
// links name. dataFolder and root as WriteInstallation writes them.
void StoreSampleRemittanceReports(const String& root, const String& dataFolder,
                                  const CompanyPlan& company);

}  // namespace brennic::sample
