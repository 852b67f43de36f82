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

// The catches behind the trip's division, and its landing's lines: 10 and 20 of cod at 100.
constexpr double kSampleCatchQuantities[] = {10, 20};
constexpr double kSampleCatchPrice = 100;

void AppendCatchRows(const String& name, RecordImages& rows) {
  const SampleTableDef& t = SampleTable(name);
  if (name == u"PRCATDIV") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"RecordId", kSampleCatchDivisionId)
                       .Integer(u"FishingTripID", kSampleFishingTripId)
                       .Text(u"CustomerName", u"Fiskkaup")
                       .Float(u"TotalQuantity", 30)
                       .Float(u"TotalValue", 3000)
                       .Float(u"DivisionValuePercent", 70)
                       .Float(u"DivisionPercent", 30)
                       .Float(u"DivisionSickPercent", 30)
                       .Bytes());
  } else if (name == u"PRCATCH") {
    for (double quantity : kSampleCatchQuantities) {
      rows.push_back(SampleRecord(t)
                         .Integer(u"CatchDivisionID", kSampleCatchDivisionId)
                         .Integer(u"FishingTripID", kSampleFishingTripId)
                         .Date(u"LandingDate", 2024, 3, 9)
                         .Text(u"FishType", u"TOR")
                         .Float(u"Quantity", quantity)
                         .Float(u"Price", kSampleCatchPrice)
                         .Bytes());
    }
  } else if (name == u"PRCDVPCT") {
    for (const char16_t* wageScale : {u"K1", u"K2"}) {
      rows.push_back(SampleRecord(t)
                         .Integer(u"FishingTripRecID", kSampleFishingTripId)
                         .Integer(u"CatchDivisionRecID", kSampleCatchDivisionId)
                         .Text(u"KaupskraId", wageScale)
                         .Text(u"LsjLeid", u"L1")
                         .Float(u"TotalQuantity", 30)
                         .Text(u"TotalValue", u"3000")
                         .Float(u"DivisionValuePercent", 70)
                         .Float(u"DivisionPercent", 30)
                         .Bytes());
    }
  } else if (name == u"PRFTCOST") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"FishingTripID", kSampleFishingTripId)
                       .Text(u"CostGroup", u"OLIA")
                       .Date(u"Date", 2024, 3, 9)
                       .Float(u"Amount", 12000)
                       .Bytes());
  } else if (name == u"PRFISTPP") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"RecordId", kSampleFishingPrepaymentId)
                       .Text(u"FishingPpNumber", u"1")
                       .Text(u"Ship", u"1010")
                       .Date(u"DateFrom", 2024, 3, 1)
                       .Date(u"DateTo", 2024, 3, 11)
                       .Text(u"FishingMethod", u"V1")
                       .Date(u"PayDay", 2024, 3, 15)
                       .Bytes());
  } else if (name == u"PRCATCHH") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"RecordId", kSampleCatchLandingId)
                       .Text(u"Ship", u"1010")
                       .Date(u"DateOfCatch", 2024, 3, 9)
                       .Text(u"LandingHarbour", u"H1")
                       .Text(u"FishingMethod", u"V1")
                       .Float(u"Value", 3000)
                       .Bytes());
  } else if (name == u"PRCATCHL") {
    int32_t sequence = 0;
    for (double quantity : kSampleCatchQuantities) {
      rows.push_back(SampleRecord(t)
                         .Integer(u"HeadId", kSampleCatchLandingId)
                         .Integer(u"SequenceNumber", ++sequence)
                         .Text(u"FishType", u"TOR")
                         .Float(u"VolumeInKg", quantity)
                         .Float(u"PriceOfKG", kSampleCatchPrice)
                         .Float(u"Value", quantity * kSampleCatchPrice)
                         .Bytes());
    }
  }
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
                       .Flag(u"MultiPercentages", true)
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
  } else if (name == u"PRCREWPP") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"FishingPpID", kSampleFishingPrepaymentId)
                       .Text(u"Employee", StoredEmployee(u"901"))
                       .Text(u"FishermenRank", u"H")
                       .Date(u"DateFrom", 2024, 3, 1)
                       .Date(u"DateTo", 2024, 3, 11)
                       .Text(u"RegisteredDays", u"11")
                       .Text(u"OtherDays", u"0")
                       .Text(u"VideoDays", u"11")
                       .Text(u"FoodDays", u"11")
                       .Text(u"RefundFoodDays", u"11")
                       .Text(u"SeamenDays", u"11")
                       .Bytes());
  } else {
    AppendCatchRows(name, rows);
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
  } else if (name == u"FISHTYPE") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Text(u"Code", u"TOR")
                       .Text(u"Description", u"Thorskur")
                       .Bytes());
  } else if (name == u"FISHMETH") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Text(u"Code", u"V1")
                       .Text(u"Description", u"Botnvarpa")
                       .Bytes());
  }
}

}  // namespace brennic::sample
