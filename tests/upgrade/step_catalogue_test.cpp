/*
 * Checks the table of upgrade steps against version lists written out here, so a row that changes
 * its kind fails until the lists agree. The first two tests compare the catalogue's rows with
 * those lists; the last two run hand-made rows through RunCatalogueStep on a fake company, whose
 * transaction calls are journalled in the FakeCompanyData that the test holds.
 */
#include "upgrade/steps/step_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "platform/exception.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/fake_company.h"
#include "upgrade/progress_handlers.h"

namespace brennic {
namespace {

// The versions that do nothing, as the catalogue's history lists them.
const char kNoOps[] =
    "247-251,253,255-257,259-264,266-269,271-283,285,287-292,295-299,301-304,307-310,312-314,"
    "316-336,338-341,343,345-352,354-360,363-377,379-388,390,392-394,396-408,411-415,417-433,"
    "439-459,463-466,471-474,478-479,482-485,487,489-492,494-495,497-498,505";

// The steps with a transaction of their own.
// 469 opens its own transaction after its key work, which the engine does only outside one.
const std::set<int32_t> kOwnTransaction = {252, 254, 258, 284, 293, 294, 300, 305, 306,
                                           315, 337, 378, 389, 435, 436, 460, 461,
                                           476, 477, 480, 488, 500, 502, 503};

// Both ends of a range count: "247-251,253" gives 247, 248, 249, 250, 251 and 253. A part without
// a dash is a range of one, and a part that does not start with a number makes std::stoi throw.
// The set hides a version listed twice; only the caller's check of the size can show it.
std::set<int32_t> ParseRanges(const std::string& text) {
  std::set<int32_t> versions;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    const size_t dash = part.find('-');
    const int32_t from = std::stoi(part.substr(0, dash));
    const int32_t to = dash == std::string::npos ? from : std::stoi(part.substr(dash + 1));
    for (int32_t v = from; v <= to; ++v) versions.insert(v);
  }
  return versions;
}

TEST(StepCatalogue, OneRowPerVersionWithTheStepsWhereTheHistoryHasThem) {
  const std::set<int32_t> noOps = ParseRanges(kNoOps);
  ASSERT_EQ(noOps.size(), 205u);
  const auto steps = StepCatalogue();
  // 247 to 505 inclusive is 259 versions; 205 of them do nothing, which leaves 54 rows with a
  // procedure to run.
  ASSERT_EQ(steps.size(), 259u);
  int32_t expected = kFirstStepVersion;
  for (const TStepEntry& entry : steps) {
    // The rows must follow each other without a gap, a duplicate or a swap, since expected moves
    // on by one per row whatever the row holds.
    EXPECT_EQ(entry.Version, expected++);
    EXPECT_EQ(entry.Run == nullptr, noOps.contains(entry.Version)) << entry.Version;
    EXPECT_EQ(entry.OwnTransaction, kOwnTransaction.contains(entry.Version)) << entry.Version;
    EXPECT_EQ(entry.Subject == nullptr, entry.Run == nullptr) << entry.Version;
  }
  EXPECT_EQ(FindStep(steps, 246), nullptr);
  EXPECT_EQ(FindStep(steps, 506), nullptr);
}

TEST(StepCatalogue, OnlyTheDocumentedStepsSwallowTheirFailures) {
  const std::set<int32_t> swallowing = {476, 477, 496, 500, 502};
  for (const TStepEntry& entry : StepCatalogue()) {
    // Swallow and Report both count as not raising here; the check of step 500 after the loop
    // tells them apart.
    EXPECT_EQ(entry.Failure != TStepFailure::Raise, swallowing.contains(entry.Version))
        << entry.Version;
  }
  EXPECT_EQ(FindStep(StepCatalogue(), 500)->Failure, TStepFailure::Report);
}

TEST(StepCatalogue, ReportingStepPrintsItsFailureAndGoesOn) {
  test::FakeCompanyData data;
  data.failingSteps = {500};
  test::FakeCompany company(u"ABC", data);
  const TUpgradeHandlers handlers;
  std::vector<String> printed;
  TStepContext context{500, company, handlers, [&](const String& line) { printed.push_back(line); }};
  const TStepEntry entry{500, u"Certificates", &test::FakeStep, true, TStepFailure::Report};
  // The call returns normally although step 500 fails: the row's own transaction is rolled back,
  // with no commit in the journal, and the failure reaches the caller only as one printed line.
  RunCatalogueStep(entry, context);
  EXPECT_EQ(printed, std::vector<String>{u"Villa: step 500 failed"});
  EXPECT_EQ(data.journal, (std::vector<String>{u"start", u"step 500", u"rollback"}));
}

// A procedure that this build lacks.
void MissingProcedure(TStepContext&) { throw ENotBuiltYet(u"Migration step 477 is missing."); }

TEST(StepCatalogue, AStepThatCannotRunGoesThroughASwallowingRow) {
  test::FakeCompanyData data;
  test::FakeCompany company(u"ABC", data);
  const TUpgradeHandlers handlers;
  TStepContext context{477, company, handlers, {}};
  // A swallowing row with its own transaction still lets the missing procedure through.
  const TStepEntry unbuilt{477, u"Ships", &MissingProcedure, true, TStepFailure::Swallow};
  try {
    RunCatalogueStep(unbuilt, context);
    // FAIL returns from the test, so the journal is compared only after ENotBuiltYet was caught.
    // Its rollback entry shows that the error does not leave the row's transaction open.
    FAIL() << "step 477 swallowed its missing procedure";
  } catch (const ENotBuiltYet& error) {
    EXPECT_EQ(error.Message(), u"Migration step 477 is missing.");
  }
  EXPECT_EQ(data.journal, (std::vector<String>{u"start", u"rollback"}));
}

}  // namespace
}  // namespace brennic
