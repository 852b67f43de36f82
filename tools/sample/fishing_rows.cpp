#include "tools/sample/fishing_rows.h"

#include <algorithm>

#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"

namespace brennic::sample {
namespace {

// As the employee and crew tables store an employee number: right-justified to 12.
String StoredEmployee(const String& number) { return String(12 - number.size(), u' ') + number; }

// A crew member of the trip from 1 to 11 March 2024: eleven days, aboard (status 0) or sick (2).
void CrewRow(RecordImages& rows, const char16_t* employee, int32_t status) {
  const String span = u"11";
  rows.push_back(SampleRecord(SampleTable(u"PRCREW"))
                     .Integer(u"FishingTripID", kSampleFishingTripId)
                     .Text(u"Employee", StoredEmployee(employee))
                     .Text(u"FishermenRank", u"H")
                     .Date(u"DateFrom", 2024, 3, 1)
                     .Date(u"DateTo", 2024, 3, 11)
                     .Integer(u"CrewStatus", status)
                     .Text(u"RegisteredDays", status == 0 ? span : u"0")
                     .Text(u"OtherDays", status == 0 ? u"0" : span)
                     .Text(u"VideoDays", span)
                     .Text(u"FoodDays", span)
                     .Text(u"RefundFoodDays", span)
                     .Text(u"SeamenDays", span)
                     .Bytes());
}

}  // namespace

void AppendFishingRows(const String& name, RecordImages& rows) {
  const SampleTableDef& t = SampleTable(name);
  if (name == u"PRFISTRP") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"RecordId", kSampleFishingTripId)
                       .Text(u"TripNumber", u"1")
                       .Text(u"Ship", u"1010")
                       .Date(u"DateFrom", 2024, 3, 1)
                       .Date(u"DateTo", 2024, 3, 9)
                       .Date(u"LandingDate", 2024, 3, 9)
                       .Date(u"VacationEndDate", 2024, 3, 11)
                       .Text(u"LandingHarbour", u"H1")
                       .Text(u"FishingMethod", u"V1")
                       .Bytes());
  } else if (name == u"PRSHIPS") {
    rows.push_back(SampleRecord(t)
                       .Text(u"Code", u"1010")
                       .Text(u"Name", u"Veidi")
                       .Float(u"SailorPartExtraFactor", 1.1)
                       .Bytes());
  } else if (name == u"PRRANKS") {
    rows.push_back(SampleRecord(t)
                       .Text(u"Code", u"H")
                       .Text(u"Description", u"Haseti")
                       .Integer(u"RankType", 1)
                       .Integer(u"CatchPartType", 1)
                       .Bytes());
  } else if (name == u"PRKAUPS") {
    rows.push_back(SampleRecord(t)
                       .Text(u"Year", u"2024")
                       .Date(u"ValidFrom", 2024, 1, 1)
                       .Flag(u"Active", true)
                       .Text(u"KauptryggingHaseti", u"450000")
                       .Bytes());
  } else if (name == u"GEEMPL") {
    for (const char16_t* number : {u"901", u"902"}) {
      rows.push_back(SampleRecord(t)
                         .Text(u"Number", StoredEmployee(number))
                         .Text(u"Name", String(u"Sjomadur ") + number)
                         .Bytes());
    }
  } else if (name == u"PRCREW") {
    CrewRow(rows, u"901", 0);
    CrewRow(rows, u"902", 2);
  }
}

void AppendFishingCodeRows(const String& name, const InstallationPlan& plan, RecordImages& rows) {
  const bool withWorkRows = std::any_of(plan.companies.begin(), plan.companies.end(),
                                        [](const CompanyPlan& c) { return c.withWorkRows; });
  if (!withWorkRows) return;
  if (name == u"LANDHARB") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Text(u"Code", u"H1")
                       .Text(u"Description", u"Reykjavik")
                       .Bytes());
  } else if (name == u"FISHMETH") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Text(u"Code", u"V1")
                       .Text(u"Description", u"Botnvarpa")
                       .Bytes());
  }
}

}  // namespace brennic::sample
