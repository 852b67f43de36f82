// The project lookups over table files of a small installation: what a phase bans and requires,
// read by the exact flag names, and job requests told apart from the other requests.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/planned_company_fixture.h"
#include "db/table_ids.h"
#include "support/raised_message.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {
namespace {

// Seeds one phase and two requests, chosen so that a wrong answer can be told from a missing row:
// F9 is the phase that does not exist, while B2 exists but has the wrong type.
class ProjectLookups : public PlannedCompanyTest {
 protected:
  ProjectLookups() : PlannedCompanyTest({u"PJPHASES", u"GEREQUES"}) {
    InstallVocabulary();  // a request's caption is the text of its type
    // One ban is on and the other explicitly off. Dim1Required is not set at all, so the case for
    // Dim1 reads a flag left as Insert made it.
    Add(IDTABLEPJPHASES, {{u"PhaseId", Variant::Str(u"F1")},
                          {u"InputOnTimeJobProhabited", Variant::Boolean(true)},
                          {u"InputOnServiceJobProhabited", Variant::Boolean(false)},
                          {u"Dim2Required", Variant::Boolean(true)}});
    // B1 and B2 differ in type as well as id. As B2 is really stored, a false answer for it comes
    // from the type and not from an empty search.
    Add(IDTABLEGEREQUEST, {{u"RequestType", Variant::Integer(1)},
                           {u"RequestId", Variant::Str(u"B1")}});
    Add(IDTABLEGEREQUEST, {{u"RequestType", Variant::Integer(2)},
                           {u"RequestId", Variant::Str(u"B2")}});
  }
  // Can be called from the constructor because the base class has already logged on to ALFA by
  // then.
  void Add(int32_t tableId, FieldValues values) {
    InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
};

TEST_F(ProjectLookups, APhaseAnswersByTheExactNameOfItsFlag) {
  TvqDefaultDatabase& db = *database;
  struct Case {
    const char* what;
    std::function<bool()> answer;
    bool expected;
  };
  // For an existing phase a name that matches no flag answers true, for a missing phase false. The
  // ban on service jobs shows it: it is stored as false and answers false under its exact name,
  // but with a small first letter it answers true.
  const Case cases[] = {
      {"a ban that is set", [&] { return db.PjPhaseJobProhibts(u"F1", u"InputOnTimeJobProhabited", false); }, true},
      {"a ban that is not set", [&] { return db.PjPhaseJobProhibts(u"F1", u"InputOnServiceJobProhabited", false); }, false},
      {"a name in other letter case names no flag",
       [&] { return db.PjPhaseJobProhibts(u"F1", u"inputOnServiceJobProhabited", false); }, true},
      {"any other name, an existing phase", [&] { return db.PjPhaseJobProhibts(u"F1", u"", false); }, true},
      {"a missing phase bans nothing", [&] { return db.PjPhaseJobProhibts(u"F9", u"InputOnTimeJobProhabited", false); }, false},
      {"a missing phase, any name", [&] { return db.PjPhaseJobProhibts(u"F9", u"Other", false); }, false},
      {"a required dimension", [&] { return db.RequiredDims(u"F1", u"Dim2", false); }, true},
      {"a dimension not required", [&] { return db.RequiredDims(u"F1", u"Dim1", false); }, false},
      {"any other dimension name", [&] { return db.RequiredDims(u"F1", u"Dim4", false); }, true},
      {"dimensions of a missing phase", [&] { return db.RequiredDims(u"F9", u"Dim4", false); }, false},
      {"a job request", [&] { return db.PjJobRequestExists(u"B1", false); }, true},
      {"a request of another type is no job request", [&] { return db.PjJobRequestExists(u"B2", false); }, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
  // With the last argument true a missing row raises instead of answering false. The flag name is
  // empty here and the message still names the phase, so the missing phase is what gets reported.
  EXPECT_EQ(RaisedMessage([&] { db.PjPhaseJobProhibts(u"F9", u"", true); }),
            u"Verkþáttur bönn \"F9\" er ekki til.");
  EXPECT_EQ(RaisedMessage([&] { db.RequiredDims(u"F9", u"Dim1", true); }),
            u"Verkþáttur víddir \"F9\" er ekki til.");
  // B2 is reported as missing although its row exists, since only type 1 counts as a job request.
  EXPECT_EQ(RaisedMessage([&] { db.PjJobRequestExists(u"B2", true); }),
            u"Verkbeiðni \"B2\" er ekki til.");
}

}  // namespace
}  // namespace brennic::test
