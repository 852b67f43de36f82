/*
 * Sets up the fields of six payroll tables and tests row values in the four of them that override
 * Validate. The two tax card tables share one check template and differ in the spouse flag and the
 * message numbers. The two tables with twelve-month columns look their fields up by composed name
 * in DoCreateFields and keep the pointers in arrays, so the month accessors need that step to have
 * run. Each Validate here gathers its failures in a TValidationMessages and raises only after its
 * last test.
 */
#include "tables/pr/tax_card_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the field names of the monthly series, in the order of TTablePrEmployeeTax::Series.
constexpr const char16_t* kEmployeeTaxSeries[TTablePrEmployeeTax::kSeriesCount] = {
    u"CalculatedFromTaxCard", u"CalculatedFromSpouseTaxCard", u"UnusedAllowance", u"SeamenDays",
    u"SeamenAllowance",       u"TaxAmount",                   u"TaxBaseSalary",   u"TotalSalary"};

// PERSISTENT: the month names of the post-paid taxes' claim and paid fields.
constexpr const char16_t* kPostPaidTaxMonths[12] = {
    u"January", u"Febuary", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",  u"September", u"October", u"November", u"Desember"};

constexpr char16_t kOneMonthPaid[] =
    u"Ekki er leyft að eyða færslu sem inniheldur útreiknaðar tölur í dálkinum \"Greitt\"";

// Month 7 gives "07" and month 12 gives "12". The two digits hold for 0 to 99, and the only caller
// passes 1 to 12.
String TwoDigitMonth(int32_t month) {
  return String(1, static_cast<char16_t>(u'0' + month / 10)) +
         static_cast<char16_t>(u'0' + month % 10);
}

// A field missing from the record stops the table's creation with its name in the message, so the
// month arrays are never left holding a null from a failed lookup.
TvqField* RequiredField(TvqTable& table, const String& name) {
  TvqField* field = table.vqFieldByName(name);
  if (field == nullptr) throw Exception(table.TableName() + u" has no field " + name);
  return field;
}

void SetUpEmployeeField(TvqField& employee) {
  employee.StringRJust = true;
  employee.Viewid = IDTABLEGEEMPLOYEES;
}

// The messages of a tax card's checks: the date, the percent and the overlap, in this order.
struct TTaxCardMessages {
  // The callers fill this by position, so reordering the members would attach the message numbers
  // to the wrong checks.
  int32_t noDate;
  int32_t percent;
  int32_t overlap;
};

// Each check reports on its own field; the last failing one is raised with.
template <class Card>
void CheckTaxCard(TvqTable& table, Card& card, bool isSpouse, const TTaxCardMessages& ids) {
  TValidationMessages messages(table, TReportedField::kLastFailing);
  // A date that reads as 0 counts as not entered.
  if (card.DateFrom()->GetAsInteger() == 0) {
    messages.Fail(u"Slá verður inn dagsetningu frá.", ids.noDate, card.DateFrom());
  }
  const double percent = card.Percent()->GetAsFloat();
  // Both ends are allowed: 0 and 100 pass, 100.5 fails.
  if (percent < 0 || percent > 100) {
    messages.Fail(u"Hlutfall persónuafsláttar verður að vera prósentutala á bilinu 0 - 100",
                  ids.percent, card.Percent());
  }
  // This runs even when the date or percent has already failed, so its message can join theirs.
  // The whole card is passed with the employee, and isSpouse tells which kind of card is being
  // tested.
  if (!DefaultDatabase(table).PrEmployeeTaxInfoValid(card.Employee()->GetAsString(), card,
                                                     isSpouse)) {
    messages.Fail(u"Dagsetning fellur innan áður skráðs tímabils.", ids.overlap, card.DateFrom());
  }
  // With no date and a percent of 120, two messages are gathered; if the overlap test passes, the
  // error is raised with Percent, the last field to fail.
  messages.RaiseIfAnyOnLastField();
}

template <class Card>
void SetUpTaxCardFields(Card& card) {
  SetUpEmployeeField(*card.Employee());
  TvqField& overwrite = *card.OverWriteCalculatedTo();
  // The bit is added to the state already there, so any other state bits of the field survive.
  overwrite.SetSystemState(overwrite.SystemState() | SystemStateBit(sfsNOTVisible));
}

}  // namespace

TTablePrSkattkort::TTablePrSkattkort() : TBoundTable(u"COMPANY", IDTABLEPRSKATTKORT) {}

void TTablePrSkattkort::DoCreateFields() {
  // The inherited step goes first because the set-up after it reaches the fields through Obj().
  TBoundTable::DoCreateFields();
  SetUpTaxCardFields(*Obj());
}

void TTablePrSkattkort::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  CheckTaxCard(*this, *Obj(), false, {3011369, 3011370, 3011371});
}

TTablePrSkattkortMaka::TTablePrSkattkortMaka() : TBoundTable(u"COMPANY", IDTABLEPRSKATTKORTMAKA) {}

void TTablePrSkattkortMaka::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetUpTaxCardFields(*Obj());
}

void TTablePrSkattkortMaka::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  // The true marks a spouse card; the employee's own card passes false and has its own three
  // message numbers.
  CheckTaxCard(*this, *Obj(), true, {3011372, 3011373, 3011374});
}

TTablePrUppsafnadSkattkort::TTablePrUppsafnadSkattkort()
    : TBoundTable(u"COMPANY", IDTABLEPRUPPSAFNADSKATTKORT) {}

void TTablePrUppsafnadSkattkort::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetUpEmployeeField(*Obj()->Employee());
  Obj()->Year()->Viewid = IDTABLEPRYEAR;
}

void TTablePrUppsafnadSkattkort::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  PrUppsafnadSkattkortObject& row = *Obj();
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  // A blank year has no test of its own here and goes to PrYearExists like any other value.
  if (!DefaultDatabase(*this).PrYearExists(row.Year()->GetAsString(), false)) {
    messages.Fail(u"Innslegið launaár er ekki til.", 3050190, row.Year());
  }
  // Zero is accepted; only a negative amount fails, and the spouse amount below follows the same
  // rule.
  if (row.Amount()->GetAsFloat() < 0) {
    messages.Fail(u"Uppsöfnuð upphæð verður að vera jafnt og eða stærri en núll.", 3011375,
                  row.Amount());
  }
  if (row.SpouseAmount()->GetAsFloat() < 0) {
    messages.Fail(u"Uppsöfnuð makaupphæð verður að vera jafnt og eða stærri en núll.", 3011376,
                  row.SpouseAmount());
  }
  messages.RaiseIfAnyOnLastField();
}

TTablePrEmployeeTax::TTablePrEmployeeTax() : TBoundTable(u"COMPANY", IDTABLEPREMPLOYEETAX) {}

void TTablePrEmployeeTax::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Employee()->StringRJust = true;
  for (int series = 0; series < kSeriesCount; ++series) {
    for (int32_t month = 1; month <= 12; ++month) {
      // The field name is the series name plus two digits: kSeamenDays with month 3 finds
      // SeamenDays03 and stores it in fMonths[3][2].
      fMonths[series][month - 1] =
          RequiredField(*this, kEmployeeTaxSeries[series] + TwoDigitMonth(month));
    }
  }
}

TvqField* TTablePrEmployeeTax::MonthField(Series series, int32_t month) const {
  // The month must be checked before the array is indexed, since month 0 would read element -1.
  // The check is handed the series' first field by reference, so DoCreateFields must have filled
  // the array already.
  CheckMonthIndex(month, *fMonths[series][0]);
  return fMonths[series][month - 1];
}

TTablePrEftiragreiddirSkattar::TTablePrEftiragreiddirSkattar()
    : TBoundTable(u"COMPANY", IDTABLEPREFTIRAGREIDDIRSKATTAR) {}

void TTablePrEftiragreiddirSkattar::DoCreateFields() {
  TBoundTable::DoCreateFields();
  PrEftiragreiddirSkattarObject& row = *Obj();
  SetUpEmployeeField(*row.Employee());
  row.Year()->Viewid = IDTABLEPRYEAR;
  row.TaxCollector()->Viewid = IDTABLETAXCOLLECTORS;
  for (int32_t month = 1; month <= 12; ++month) {
    const String name = kPostPaidTaxMonths[month - 1];
    // Month 2 asks for FebuaryClaim and FebuaryPaid. The spelling in kPostPaidTaxMonths is part of
    // the field names, so changing it there alone would make RequiredField throw.
    fClaims[month - 1] = RequiredField(*this, name + u"Claim");
    fPaid[month - 1] = RequiredField(*this, name + u"Paid");
  }
}

TvqField* TTablePrEftiragreiddirSkattar::ClaimFields(int32_t month) const {
  CheckMonthIndex(month, *fClaims[0]);
  return fClaims[month - 1];
}

TvqField* TTablePrEftiragreiddirSkattar::PaidFields(int32_t month) const {
  CheckMonthIndex(month, *fPaid[0]);
  return fPaid[month - 1];
}

double TTablePrEftiragreiddirSkattar::PaidAmount(int32_t month) const {
  return PaidFields(month)->GetAsFloat();
}

void TTablePrEftiragreiddirSkattar::SetPaidAmount(int32_t month, double amount) {
  PaidFields(month)->SetAsFloat(amount);
}

// A paid amount counts as soon as it differs from zero, negative amounts included.
bool TTablePrEftiragreiddirSkattar::HasPaidTransactions() const {
  for (TvqField* paid : fPaid) {
    if (paid->GetAsFloat() != 0) return true;
  }
  return false;
}

bool TTablePrEftiragreiddirSkattar::CanDelete(String& errorText) {
  // A refusal from the inherited check ends the matter and keeps the error text it gave.
  if (!TBoundTable::CanDelete(errorText)) return false;
  for (TvqField* paid : fPaid) {
    // The absolute value makes a repaid month such as -500 block the deletion too, while a
    // rounding remainder of 1e-12 or less does not.
    if (std::fabs(paid->GetAsFloat()) > 1e-12) {
      errorText = FormatCatalogMessage(kOneMonthPaid, {}, 3053718);
      return false;
    }
  }
  return true;
}

void TTablePrEftiragreiddirSkattar::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  PrEftiragreiddirSkattarObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  const String year = row.Year()->GetAsString();
  // The blank test comes first so that an empty year is reported as missing and not also as
  // unknown. The tax collector is handled the same way.
  if (OnlySpaces(year)) {
    messages.Fail(u"Slá verður inn launaár.", 3011382, row.Year());
  } else if (!company.PrYearExists(year, false)) {
    messages.Fail(u"Valið launaár er ekki til.", 3011383, row.Year());
  }
  const String collector = row.TaxCollector()->GetAsString();
  if (OnlySpaces(collector)) {
    messages.Fail(u"Vantar að gefa upp innheimtuembætti.", 3011384, row.TaxCollector());
  } else if (!company.TaxCollectorExists(collector, false)) {
    messages.Fail(u"Valið innheimtuembætti er ekki til.", 3011385, row.TaxCollector());
  }
  for (TvqField* claim : fClaims) {
    if (claim->GetAsFloat() < 0) {
      messages.Fail(u"Upphæð má ekki vera negatíf.", 3011386, claim);
      // One message is enough for the claims: with negative amounts in March and May, only the
      // March field is reported.
      break;
    }
  }
  messages.RaiseIfAny();
}

TTablePrMedlag::TTablePrMedlag() : TBoundTable(u"COMPANY", IDTABLEPREMPLOYEEMEDLAG) {}

void TTablePrMedlag::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Employee()->StringRJust = true;
}

}  // namespace brennic
