// The step rows of the settings, user, payroll, member and shared-table steps.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "db/table_ids.h"
#include "tools/sample/sample_certificates.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// 02.05.2019 12:00, the last change of rows that a step posts again: a new stamp shows the post.
constexpr double kPostedIn2019 = 43587.5;

// 395 runs only with a lunch setting; 496 finds the seamen's module on; 409 copies the phase
// text switch.
void SettingsControlNumbers(RecordImages& rows) {
  rows.push_back(ControlNumberRow(u"GE-TIMECLOCK-LUNCHFROM", 12));
  rows.push_back(ControlNumberRow(u"PR-USESEAMENSMODULE", 1));
  rows.push_back(ControlNumberRow(u"PJ-TEXTFROMPHASEDESC", 1));
}

// Retired tax-authority endpoints in letter cases of their own (361: the second host, 481: the
// first); a plain company mail password (468); a bank endpoint that 270 overwrites.
void SettingsControlStrings(RecordImages& rows) {
  rows.push_back(ControlStringRow(
      u"PRRSKWSURL",
      u"HTTPS://OLD2.tax.sample.invalid/Stadgreidsla/StadgreidslaWS/Thjonusta.asmx"));
  rows.push_back(ControlStringRow(
      u"PR-RSK201WebServiceURL",
      u"https://old1.TAX.sample.invalid/launamidar/launamidarws/vefthjonusta.asmx"));
  rows.push_back(ControlStringRow(u"EMAIL-PASSWORD", u"forn-mail-pw"));
  rows.push_back(ControlStringRow(u"WSKbIOBSPAYMENTSYSTEMURL", u"https://old-bank.invalid/p.asmx"));
}

// 461: ribbon switches on and off; each of the three skins, one with a colour row already there;
// a skin without colours and a user without a skin, each with a colour row of their own.
void UserSettings(RecordImages& rows) {
  struct Setting {
    const char16_t* key;
    const char16_t* user;
    const char16_t* field;
    const char16_t* value;
  };
  constexpr Setting kSettings[] = {
      {u"GE-USERIBBONONMDICHILDWINDOWS", u"ANNA", u"IntegerValue", u"1"},
      {u"GE-USERIBBONONMDICHILDWINDOWS", u"BJORN", u"IntegerValue", u"0"},
      {u"GE-SKINNAME", u"ANNA", u"StringValue", u"vqOffice2019Colorful"},
      {u"GE-SKINNAME", u"BJORN", u"StringValue", u"vqBasic"},
      {u"GE-BACKGROUNDCOLOR", u"BJORN", u"IntegerValue", u"255"},
      {u"GE-SKINNAME", u"CARL", u"StringValue", u"vqOffice2019DarkGray"},
      {u"GE-SKINNAME", u"DIDDA", u"StringValue", u"vqClassic"},
      {u"GE-BACKGROUNDCOLOR", u"DIDDA", u"IntegerValue", u"123"},
      {u"GE-OLDMENUBACKGROUNDCOLOR", u"EINAR", u"IntegerValue", u"77"},
  };
  for (const Setting& s : kSettings) {
    rows.push_back(UnstampedRow(u"GECTRLU")
                       .Text(u"Key", s.key)
                       .Text(u"UserId", s.user)
                       .Text(s.field, s.value)
                       .Bytes());
  }
}

// 395: stamps shorter than a day (a working day, one of 23:59:59, one whose out time is before
// its in time, one without an out stamp) and stamps of a day or more. Every in time has 50
// hundredths, which the step leaves out: the last stamp lasts exactly a day. Each has a Text, so
// that a post writes its memo.
void TimeClockStamps(RecordImages& rows) {
  struct Stamp {
    const char16_t* employee;
    int inDay, inHour, outDay, outHour, outMinute, outSecond;
  };
  constexpr Stamp kStamps[] = {
      {u"E1", 4, 8, 4, 17, 0, 0},    // 9 hours
      {u"E2", 4, 0, 4, 23, 59, 59},  // just under a day
      {u"E3", 4, 17, 4, 8, 0, 0},    // out before in
      {u"E4", 4, 8, 0, 0, 0, 0},     // no out stamp
      {u"E5", 4, 8, 5, 9, 0, 0},     // Monday 08:00 to Tuesday 09:00
      {u"E6", 4, 0, 5, 0, 0, 0},     // a day less 50 hundredths
  };
  for (const Stamp& s : kStamps) {
    SampleRecord r = UnstampedRow(u"GETCTRNS");
    r.TimeStamp(u"RecordCreated", kPostedIn2019)
        .TimeStamp(u"RecordModified", kPostedIn2019)
        .Text(u"Employee", s.employee)
        .Text(u"Text", u"Vakt")
        .Date(u"StampInDate", 2021, 10, s.inDay)
        .Time(u"StampInTime", s.inHour, 0, 0, 50);
    if (s.outDay != 0) {
      r.Date(u"StampOutDate", 2021, 10, s.outDay)
          .Time(u"StampOutTime", s.outHour, s.outMinute, s.outSecond);
    }
    rows.push_back(r.Bytes());
  }
}

// 395: the first stamp's memo holds the line its last post added (the stamp is the table's first
// row). The page as the old releases kept it: the 8-bit text after the fixed part of the record.
void TimeClockMemo(RecordImages& rows) {
  constexpr int32_t kFirstStamp = 1;
  constexpr int32_t kStampMemo = 100;  // the misc id and the page of a stamp's memo
  const std::string text = "04.10.2021 08:00:00 - Vakt\r\n";
  const SampleTableDef& table = SampleTable(u"GEMEMO");
  std::vector<uint8_t> row = SampleRecord(table)
                                 .TimeStamp(u"RecordCreated", kPostedIn2019)
                                 .TimeStamp(u"RecordModified", kPostedIn2019)
                                 .Integer(u"TableId", IDTABLEGETIMECLOCKTRANSACTIONS)
                                 .Integer(u"TableRecordId", kFirstStamp)
                                 .Integer(u"MiscId", kStampMemo)
                                 .Integer(u"PageId", kStampMemo)
                                 .Integer(u"BlobSize", static_cast<int32_t>(text.size()))
                                 .Integer(u"BlobOffset", table.RecordLength())
                                 .Bytes();
  row.insert(row.end(), text.begin(), text.end());
  rows.push_back(std::move(row));
}

// 362 (and 501: a company with grants): taxed grants on the default step of 2016, on steps of
// their own (1 and 2), and one not taxed.
void Grants(RecordImages& rows) {
  struct Grant {
    const char16_t* code;
    bool calcTax;
    bool ownStep;
    int step;
  };
  constexpr Grant kGrants[] = {{u"G0", true, false, 0},
                               {u"G1", true, true, 1},
                               {u"G2", true, true, 2},
                               {u"GX", false, false, 0}};
  for (const Grant& g : kGrants) {
    rows.push_back(UnstampedRow(u"ORGRANT")
                       .Text(u"FundCode", u"F6")
                       .Text(u"Grant", g.code)
                       .Text(u"Description", u"Styrkur 2016")
                       .Flag(u"CalcTax", g.calcTax)
                       .Flag(u"UseSkattThrepFyrirStyrk", g.ownStep)
                       .Integer(u"SkattThrepFyrirStyrk", g.step)
                       .Bytes());
  }
}

struct PaymentLine {
  int sequence;
  const char16_t* grant;
  int year, month, day;
  int typeOfPayment;
  double amount;
};

// The lines take turns through the statuses a batch counts (unpaid, in error, paid, booked):
// 362 edits the lines through their class and leaves every status as it was.
constexpr int32_t kSamplePaymentLineStatuses[] = {0, 1, 3, 4};

void PaymentLines(RecordImages& rows, const char16_t* table, int headId,
                  std::initializer_list<PaymentLine> lines) {
  for (const PaymentLine& l : lines) {
    rows.push_back(UnstampedRow(table)
                       .Integer(u"HeadId", headId)
                       .Integer(u"SequenceNumber", l.sequence)
                       .Integer(u"Status", kSamplePaymentLineStatuses[l.sequence % 4])
                       .Text(u"FundCode", u"F6")
                       .Text(u"Grant", l.grant)
                       .Date(u"PaymentDate", l.year, l.month, l.day)
                       .Integer(u"TypeOfPayment", l.typeOfPayment)
                       .Float(u"GrantAmount", l.amount)
                       .Float(u"TaxBaseAmountStep1", 7)
                       .Bytes());
  }
}

// 362: amounts above each limit, a negative one, every tax step, and the lines it passes over:
// an untaxed grant, a grant that does not exist, another type of payment, other years. Every
// line starts with 7 in the first step, so that a line split into (x, 0, 0) shows too.
void OpenPaymentLines(RecordImages& rows) {
  PaymentLines(rows, u"ORGRPALI", 1,
               {{1, u"G0", 2016, 3, 1, 0, 1200000},
                {2, u"G0", 2016, 3, 1, 0, -1000000},
                {3, u"G0", 2016, 12, 31, 0, 300000},
                {4, u"G1", 2016, 1, 1, 0, 1000000},
                {5, u"G2", 2016, 6, 1, 0, 300000},
                {6, u"GX", 2016, 6, 1, 0, 300000},
                {7, u"G9", 2016, 6, 1, 0, 300000},
                {8, u"G0", 2016, 6, 1, 1, 300000},
                {9, u"G0", 2015, 12, 31, 0, 300000},
                {10, u"G0", 2017, 1, 1, 0, 300000}});
}

void PostedPaymentLines(RecordImages& rows) {
  PaymentLines(rows, u"ORGRPPAL", 2,
               {{1, u"G0", 2016, 5, 1, 0, 2000000}, {2, u"G1", 2016, 5, 1, 2, 2000000}});
}

// The grants' fund F6 with its group, a fund booked in another company, a denial code, the tax
// cards of a member and his spouse with the allowance carried over, and fund transactions of a
// grant and of a batch: no step touches them, so they come out of the upgrade as they went in.
void MemberFundGroups(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"DOFUNDGR")
                     .Text(u"GroupId", u"FG1")
                     .Text(u"Description", u"Styrktarsjodir")
                     .Bytes());
}

void MemberFunds(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"DOFUNDS")
                     .Text(u"FundCode", u"F6")
                     .Text(u"Name", u"Sjukrasjodur")
                     .Text(u"FundGroup", u"FG1")
                     .Text(u"GLIncomeAccount", u"3100")
                     .Text(u"Dim1", u"D30")
                     .Date(u"GrantPeriodFrom", 2016, 1, 1)
                     .Date(u"GrantPeriodTo", 2016, 12, 31)
                     .Bytes());
  rows.push_back(UnstampedRow(u"DOFUNDS")
                     .Text(u"FundCode", u"F7")
                     .Text(u"Name", u"Orlofssjodur")
                     .Text(u"FundvqCompany", u"BETA")
                     .Text(u"IncomeAccvqCompany", u"3200")
                     .Text(u"DimvqCompany", u"D1")
                     .Text(u"AllMembersAreActiveCustomer", u"1001,1002")
                     .Bytes());
}

void MemberGrantDenialCodes(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"ORGRANTD")
                     .Text(u"DenialCode", u"S1")
                     .Text(u"Description", u"Umsokn barst of seint")
                     .Bytes());
}

void MemberTaxCards(RecordImages& rows, const char16_t* table) {
  rows.push_back(UnstampedRow(table)
                     .Text(u"Member", Justified(u"100"))
                     .Date(u"DateFrom", 2016, 1, 1)
                     .Date(u"DateTo", 2016, 6, 30)
                     .Float(u"Percent", 50)
                     .Date(u"UsedDateTo", 2016, 3, 31)
                     .Bytes());
  rows.push_back(UnstampedRow(table)
                     .Text(u"Member", Justified(u"100"))
                     .Date(u"DateFrom", 2016, 7, 1)
                     .Float(u"Percent", 100)
                     .Bytes());
}

void OwnTaxCards(RecordImages& rows) { MemberTaxCards(rows, u"ORTAXCAR"); }
void SpouseTaxCards(RecordImages& rows) { MemberTaxCards(rows, u"ORTAXCSP"); }

void CarriedTaxAllowances(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"ORTAXCAC")
                     .Text(u"Member", Justified(u"100"))
                     .Text(u"Year", u"2016")
                     .Float(u"Amount", 120000)
                     .Float(u"SpouseAmount", 60000)
                     .Bytes());
}

void MemberFundTransactions(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"DOTRANS")
                     .Integer(u"HeadId", 7)
                     .Integer(u"SequenceNumber", 1)
                     .Date(u"ReceivingDate", 2016, 5, 1)
                     .Text(u"Fund", u"F6")
                     .Text(u"Grant", u"G1")
                     .Float(u"Amount", -2000000)
                     .Bytes());
  rows.push_back(UnstampedRow(u"DOTRANS")
                     .Integer(u"HeadId", 7)
                     .Integer(u"SequenceNumber", 2)
                     .Date(u"ReceivingDate", 2016, 5, 2)
                     .Text(u"Fund", u"F6")
                     .Float(u"Amount", 150000)
                     .Integer(u"BatchId", 3)
                     .Text(u"BatchCustomer", Justified(u"1001"))
                     .Integer(u"BatchWorkplaceId", 7)
                     .Bytes());
}

// 477: a ship the shared register has under its code and one it lacks.
void CompanyShips(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"PRSHIPS")
                     .Text(u"Code", u"S1")
                     .Text(u"ShipNumber", u"1010")
                     .Text(u"Name", u"Forn Nyr")
                     .Text(u"RegistrationNumber", u"RE-101")
                     .Integer(u"CrewCount", 14)
                     .Float(u"BruttoRegisterTon", 480.5)
                     .Integer(u"OilType", 2)
                     .Float(u"SailorPartExtraFactor", 1.25)
                     .Integer(u"RefundFoodType", 1)
                     .Text(u"Dim1", u"D10")
                     .Integer(u"ShipFishingType", 3)
                     .Flag(u"EveryFishingTripAsPeriod", true)
                     .Float(u"EngineSize", 1800)
                     .Bytes());
  rows.push_back(UnstampedRow(u"PRSHIPS")
                     .Text(u"Code", u"S2")
                     .Text(u"ShipNumber", u"2020")
                     .Text(u"Name", u"Forn Annar")
                     .Integer(u"CrewCount", 6)
                     .Float(u"EngineSize", 640)
                     .Bytes());
  // The ship of the fishing trips, whose name one department bears.
  rows.push_back(
      UnstampedRow(u"PRSHIPS").Text(u"Code", u"1010").Text(u"Name", u"Forn Veidi").Bytes());
}

// The department named as the ship of the fishing trips.
void SettingsDepartments(RecordImages& rows) {
  rows.push_back(
      UnstampedRow(u"GEDIM1").Text(u"Number", u"D30").Text(u"Name", u"Forn Veidi").Bytes());
}

// 476: the status "Partly dispatched" under a description of its own, kept as it is, and a
// reason code (another group type) with the code "0" and a memo (step_rows_documents.cpp).
void SettingsGroups(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"GEGROUPS")
                     .Integer(u"GroupType", 68)
                     .Integer(u"OwnerRecordId", 2)
                     .Text(u"Group", u"2")
                     .Text(u"Description", u"Halft sjalf")
                     .Integer(u"Color", 7)
                     .Bytes());
  rows.push_back(UnstampedRow(u"GEGROUPS")
                     .Integer(u"RecordId", 7701)
                     .Integer(u"GroupType", 28)
                     .Text(u"Group", u"0")
                     .Text(u"Description", u"Astaeda")
                     .Bytes());
}

// 496: a fishing trip (the fishermen's payroll) and a guaranteed-wage row, which does not keep
// the seamen's module on.
void FishingTrips(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"PRFISTRP")
                     .Text(u"TripNumber", u"T1")
                     .Text(u"Ship", u"1010")
                     .Date(u"DateFrom", 2024, 3, 1)
                     .Date(u"DateTo", 2024, 3, 9)
                     .Bytes());
}

void GuaranteedWages(RecordImages& rows) {
  rows.push_back(
      UnstampedRow(u"PRKAUPTR").Text(u"Code", u"K1").Float(u"MonthlyAmount", 500000).Bytes());
}

// 502: an agency with a plain password and one without.
void CollectionAgencies(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"PRCOLENT")
                     .Text(u"Code", u"L1")
                     .Text(u"Name", u"Lifeyrissjodur Forn")
                     .Text(u"WebServicePassword", u"forn-agency-pw")
                     .Bytes());
  rows.push_back(
      UnstampedRow(u"PRCOLENT").Text(u"Code", u"L2").Text(u"Name", u"Stettarfelag").Bytes());
}

// Users with old mail settings (416) and the remote-desktop switch off (470); one with an
// outgoing-mail password (468), one without. Every password is hashed (467).
void Users(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"USERS")
                     .Text(u"UserId", u"ANNA")
                     .Text(u"Password", u"Anna-Plain-1")
                     .Text(u"Name", u"Anna")
                     .Integer(u"SMTPSecureType", 2)
                     .Text(u"SMTPPassword", u"anna-smtp-pw")
                     .Text(u"POPHost", u"pop.sample.invalid")
                     .Text(u"EmailUserName", u"anna")
                     .Text(u"EmailPassword", u"anna-pop-pw")
                     .Bytes());
  rows.push_back(UnstampedRow(u"USERS")
                     .Text(u"UserId", u"BJORN")
                     .Text(u"Password", u"bjorn-plain")
                     .Text(u"Name", u"Bjorn")
                     .Integer(u"SMTPSecureType", 1)
                     .Bytes());
}

// 477: the ship S1 under its code, with fields the step does not copy; a ship of no company.
void SharedShips(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"SHIPS")
                     .Text(u"Code", u"S1")
                     .Text(u"ShipNumber", u"1000")
                     .Text(u"Name", u"Forn Gamli")
                     .Integer(u"CrewCount", 9)
                     .Text(u"Comment", u"Skraning 2010")
                     .Text(u"Owner", u"Utgerd")
                     .Bytes());
  rows.push_back(UnstampedRow(u"SHIPS").Text(u"Code", u"S3").Text(u"Name", u"Annars skip").Bytes());
}

// 362: the withholding parameters of 2016; the grants' default step (0) as stored.
void WithholdingParameters(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"STADGR")
                     .Text(u"Ar", u"2016")
                     .Float(u"TekjumorkThrep1", 0)
                     .Float(u"TekjumorkThrep2", 500000)
                     .Float(u"TekjumorkThrep3", 900000)
                     .Bytes());
}

// A country with a stamp, which 437 leaves alone.
void Countries(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"COUNTRY")
                     .TimeStamp(u"RecordCreated", kPostedIn2019)
                     .TimeStamp(u"RecordModified", kPostedIn2019)
                     .Text(u"ISO2", u"FO")
                     .Text(u"ISO3", u"FRO")
                     .Text(u"LocalName", u"Faereyjar")
                     .Bytes());
}

// The sample country's calendar: one bank holiday, so that due dates have a day off to move past.
void Holidays(RecordImages& rows) {
  rows.push_back(UnstampedRow(u"HOLIDAYS")
                     .Date(u"HoliDay", 2026, 5, 1)
                     .Text(u"Description", u"Verkalydsdagurinn")
                     .Flag(u"BankHoliday", true)
                     .Bytes());
}

// 500: the stored system certificate, which the release's resource outlives. An image of n
// bytes is kept as 2n bytes of character data (the image, then zeros) in rows of 2000 after the
// fixed part, each naming the first row's record id.
void SystemCertificate(RecordImages& rows) {
  constexpr int32_t kFirstRecordId = 1;
  constexpr size_t kChunkBytes = 2000;
  const SampleTableDef& table = SampleTable(u"GECERT");
  std::vector<uint8_t> image = MakeSamplePfx(StoredSystemCertificate());
  image.resize(image.size() * 2, 0);
  int32_t seq = 1;
  for (size_t offset = 0; offset < image.size(); offset += kChunkBytes, ++seq) {
    const size_t size = std::min(kChunkBytes, image.size() - offset);
    SampleRecord record(table);
    record.Integer(u"RecordId", kFirstRecordId + seq - 1)
        .Text(u"KeyId", u"VQSYSTEMCERT")
        .Integer(u"UniqueID", kFirstRecordId)
        .Integer(u"Seq", seq)
        .Integer(u"BlobSize", static_cast<int32_t>(size))
        .Integer(u"BlobOffset", table.RecordLength());
    std::vector<uint8_t> row = record.Bytes();
    row.insert(row.end(), image.begin() + offset, image.begin() + offset + size);
    rows.push_back(std::move(row));
  }
}

constexpr TableRowsOf kSettingsCompanyRows[] = {
    {u"GECTRLN", SettingsControlNumbers}, {u"GECTRLS", SettingsControlStrings},
    {u"GECTRLU", UserSettings},           {u"GETCTRNS", TimeClockStamps},
    {u"GEMEMO", TimeClockMemo},           {u"ORGRANT", Grants},
    {u"ORGRPALI", OpenPaymentLines},      {u"ORGRPPAL", PostedPaymentLines},
    {u"DOFUNDGR", MemberFundGroups},      {u"DOFUNDS", MemberFunds},
    {u"ORGRANTD", MemberGrantDenialCodes}, {u"ORTAXCAR", OwnTaxCards},
    {u"ORTAXCSP", SpouseTaxCards},        {u"ORTAXCAC", CarriedTaxAllowances},
    {u"DOTRANS", MemberFundTransactions},
    {u"PRSHIPS", CompanyShips},           {u"GEDIM1", SettingsDepartments},
    {u"GEGROUPS", SettingsGroups},        {u"PRFISTRP", FishingTrips},
    {u"PRKAUPTR", GuaranteedWages},       {u"PRCOLENT", CollectionAgencies},
    {u"GECERT", SystemCertificate},
};

constexpr TableRowsOf kInstallationRows[] = {
    {u"USERS", Users},
    {u"SHIPS", SharedShips},
    {u"STADGR", WithholdingParameters},
    {u"COUNTRY", Countries},
    {u"HOLIDAYS", Holidays},
};

}  // namespace

void AppendSettingsStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kSettingsCompanyRows, tableName, rows);
}

void AppendSettingsInstallationRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kInstallationRows, tableName, rows);
}

}  // namespace brennic::sample
