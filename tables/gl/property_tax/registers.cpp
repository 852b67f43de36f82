// The owner and charges registers of the year's initial assessment, and what the stored
// assessments answer.
#include <algorithm>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/passed_over_failure.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/gl/property_tax/fastegj_controller.h"
#include "tables/gl/property_tax/property_tax_tables.h"

namespace brennic {
namespace {

constexpr int32_t kOwnersByKey = 1;      // GLFASTEG (Number, AssetId, OwnerNumber, CustomerNumber)
constexpr int32_t kChargesByKey = 1;     // GLFASTSK (... CustomerNumber, TaxCode)
constexpr int32_t kAllocationsByDate = 3;  // GLFASTGD (Number, DueDate)
// Limits only the names listed in the message; the count in it covers all cases.
constexpr size_t kListedMissingOwners = 9;

bool SamePercent(double a, double b) { return std::fabs(a - b) <= 0.01; }

// The values must stand in the field order of the kOwnersByKey index, which Findkey compares them
// with.
std::vector<Variant> OwnerKey(const String& n0, const TgbrItem& row) {
  return {Variant::Str(n0), Variant::Str(row.gbr_fnr), Variant::Str(row.gbr_enr),
          Variant::Str(row.gbr_kt)};
}

// Each register save is all or nothing; a failure shows the warning lead and its text.
template <class Action>
bool RunRegisterSave(TFastegjMessageSink& messages, TvqTable& table, Action&& action) {
  // Shown and passed over only when this save's rollback discards its rows.
  const bool outermost = RollbackWouldDiscard(ThreadDatabase());
  try {
    RunInTransaction(ThreadDatabase(), action);
  } catch (const Exception& e) {
    // The failure may have struck between Insert or Edit and Post; Cancel drops that unfinished
    // row so the table can be used again.
    table.Cancel();
    // Inside an enclosing transaction the error has to travel on, since passing over it here could
    // let the outer one commit half a register.
    if (!outermost) throw;
    String lead;
    TFastegjController::OwnerHistoryWarningText(lead);
    messages.Error(lead + e.Message());
    return false;
  }
  return true;
}

}  // namespace

void TFastegjController::OwnerHistoryWarningText(String& text) {
  const String lineFeed = u"\n";
  // The text ends with two line feeds, so that the failure message RunRegisterSave appends stands
  // apart from it.
  text = FormatCatalogMessage(
      u"Hnökrar komu upp við skráningu í eigendasögu/gjaldasögu sem skýrslan "
      u"\"Greiðsluyfirlit\" treystir á. %sVinnsla heldur áfram, hægt er að laga hnökra "
      u"eftirá.%s%s",
      {lineFeed, lineFeed, lineFeed}, 3046928);
}

// Both registers file their rows under this number and not under that of the loaded assessment, so
// rows of "2024003" belong to "2024001". An empty result throws, which keeps rows from being saved
// without a number.
String TFastegjController::RequiredInitialNumber() const {
  String loaded, n0;
  CurrentlyLoadedAlagningNr(loaded);
  NumerVidkomandiUpphafsAlagningar(loaded, n0);
  if (n0.empty()) {
    throw Exception(Format(u"Álagningarnúmer hlaðinna gagna er ógilt: \"%s\"", {loaded}));
  }
  return n0;
}

// The first four fields are the ones OwnerKey searches by; both must take them from the same
// members of the row, or a saved owner would not be found again.
void TFastegjController::InsertOwnerRow(const String& n0, const TgbrItem& row) {
  TvqTable& owners = *fGLFastEGTable;
  owners.Insert();
  owners.vqFieldByName(u"Number")->SetAsString(n0);
  owners.vqFieldByName(u"AssetId")->SetAsString(row.gbr_fnr);
  owners.vqFieldByName(u"OwnerNumber")->SetAsString(row.gbr_enr);
  owners.vqFieldByName(u"CustomerNumber")->SetAsString(row.gbr_kt);
  owners.vqFieldByName(u"PaymentPercent")->SetAsFloat(row.gbr_skt);
  owners.vqFieldByName(u"OwnerPercent")->SetAsFloat(row.gbr_eignahlf);
  owners.vqFieldByName(u"PurchaseDate")->SetAsInteger(static_cast<int32_t>(row.gbr_kdagur));
  owners.vqFieldByName(u"DeliveryDate")->SetAsInteger(static_cast<int32_t>(row.gbr_fdagur));
  owners.Post();
}

// Expects the kOwnersByKey index to be set and the rows with gbr_inout -1 to be dealt with
// already, as SaveGbrToGLFastEGTable does. Rows with 0 or 1 are inserted when their key is new; a
// key already stored must agree on both percentages.
void TFastegjController::SaveOwnerRows(const String& n0) {
  TvqTable& owners = *fGLFastEGTable;
  const bool initial = CurrentlyLoadedAlagningIsUpphafsAlagning();
  for (const TgbrItem& row : *gbrList) {
    if (row.gbr_inout != 0 && row.gbr_inout != 1) continue;
    // In an initial assessment a row with 0 is inserted without a search; in later ones it is
    // first looked up like a row with 1.
    if (row.gbr_inout == 0 && initial) {
      InsertOwnerRow(n0, row);
      continue;
    }
    if (!owners.Findkey(OwnerKey(n0, row))) {
      InsertOwnerRow(n0, row);
      continue;
    }
    // An owner already stored is left as it is, never updated. Only the percentages are compared:
    // stored 50 against 50.005 passes, against 60 throws below, and differing dates go unnoticed.
    if (SamePercent(owners.vqFieldByName(u"PaymentPercent")->GetAsFloat(), row.gbr_skt) &&
        SamePercent(owners.vqFieldByName(u"OwnerPercent")->GetAsFloat(), row.gbr_eignahlf)) {
      continue;
    }
    const FormatArgs key{n0, row.gbr_fnr, row.gbr_enr, row.gbr_kt};
    // Either exception rolls back the whole owner save, including the deletes made before it; the
    // two cases differ only in their text.
    if (row.gbr_inout == 0) {
      throw Exception(FormatCatalogMessage(
          u"gbr-lína úr mánaðarálagningu er með Eiganda- eða Greiðanda prósentu sem passar "
          u"ekki við vistaða færslu i GLFastEG töflunni. Lykill: %s %s %s %s",
          key, 3046931));
    }
    throw Exception(FormatCatalogMessage(
        u"gbr-lína úr breytingarálagningu með InOut 1+ til fyrir, display only, en er með "
        u"Eiganda- eða Greiðanda prósentu sem passar ekki við vistaða færslu i GLFastEG "
        u"töflunni. Lykill: %s %s %s %s",
        key, 3046932));
  }
}

bool TFastegjController::SaveGbrToGLFastEGTable() {
  TvqTable& owners = *fGLFastEGTable;
  int32_t missing = 0;
  String listed;
  const bool saved = RunRegisterSave(fMessages, owners, [&] {
    // Thrown inside the action, so that unread data is reported the same way as a failed save.
    if (!gbrList) throw Exception(u"Greiðendabreytingar hafa ekki verið lesnar");
    const String n0 = RequiredInitialNumber();
    owners.SetIndexNumber(kOwnersByKey);
    // Removals come first. A key that has both a -1 row and a 1 row is deleted and then inserted
    // with its new percentages; the other way round, the search would meet the old row and throw
    // on the difference.
    for (const TgbrItem& row : *gbrList) {
      if (row.gbr_inout != -1) continue;
      if (owners.Findkey(OwnerKey(n0, row))) {
        owners.Delete();
        continue;
      }
      // The count goes up for each missing owner, but only the first nine are listed: 12 missing
      // give the number 12 and nine lines.
      if (static_cast<size_t>(missing++) < kListedMissingOwners) {
        listed += u"Eign: " + row.gbr_fnr + u" Kt: " + row.gbr_kt + u"\n";
      }
    }
    SaveOwnerRows(n0);
  });
  // The notice about missing owners comes only after a successful save; after a failure the
  // deletes are undone and the count says nothing.
  if (!saved) return false;
  if (missing > 0) {
    const String lineFeed = u"\n";
    fMessages.Information(FormatCatalogMessage(
        u"Ábending: Það voru %s tilvik þar sem ekki tókst að finna og fella fyrri eiganda í VQ "
        u"eigendaskrá (GLFastEG) %sHugsanlega eyðibýli. Vinnslan heldur áfram eins og ekkert "
        u"hafi í skorist.%s%s",
        {IntToStr(missing), lineFeed, lineFeed, listed}, 3053820));
  }
  return true;
}

// In a later assessment a row with a stored key is added to it: 1000 stored and -200 in the row
// leave 800. Each run adds again, so the same assessment must not be saved here twice. An initial
// assessment inserts every row without searching.
void TFastegjController::SaveChargeRows(const String& n0) {
  TvqTable& charges = *fGLFastSkTable;
  charges.SetIndexNumber(kChargesByKey);
  const bool initial = CurrentlyLoadedAlagningIsUpphafsAlagning();
  for (const TgItem& row : *gList) {
    const std::vector<Variant> key{Variant::Str(n0), Variant::Str(row.g_fnr),
                                   Variant::Str(row.g_enr), Variant::Str(row.g_kt),
                                   Variant::Str(row.g_tgcode)};
    if (!initial && charges.Findkey(key)) {
      charges.Edit();
      TvqField& amount = *charges.vqFieldByName(u"Amount");
      TvqField& discount = *charges.vqFieldByName(u"Discount");
      amount.SetAsFloat(amount.GetAsFloat() + row.g_ihg);
      discount.SetAsFloat(discount.GetAsFloat() + row.g_afs);
      charges.Post();
      continue;
    }
    charges.Insert();
    charges.vqFieldByName(u"Number")->SetAsString(n0);
    charges.vqFieldByName(u"AssetId")->SetAsString(row.g_fnr);
    charges.vqFieldByName(u"OwnerNumber")->SetAsString(row.g_enr);
    charges.vqFieldByName(u"CustomerNumber")->SetAsString(row.g_kt);
    charges.vqFieldByName(u"TaxCode")->SetAsString(row.g_tgcode);
    charges.vqFieldByName(u"Amount")->SetAsFloat(row.g_ihg);
    charges.vqFieldByName(u"Discount")->SetAsFloat(row.g_afs);
    charges.Post();
  }
}

// The initial number is worked out inside the action too, so an invalid loaded number ends as a
// warning or is thrown on, just like a database error.
bool TFastegjController::SaveGToGLFastSkTable() {
  return RunRegisterSave(fMessages, *fGLFastSkTable, [&] {
    if (!gList) throw Exception(u"Álagningarskráin hefur ekki verið lesin");
    SaveChargeRows(RequiredInitialNumber());
  });
}

bool TFastegjController::IncompleteFastALFound() {
  auto assessments = ThreadDatabase().Factory<TTableGLFastAL>();
  assessments->SetIndexNumber(0);
  // Only the last row by index 0 is examined; an unfinished assessment before it isn't reported.
  // An empty table counts as nothing unfinished.
  assessments->Last();
  if (assessments->Bof() && assessments->Eof()) return false;
  if (assessments->Obj()->AllocationSaved()->GetAsBoolean()) return false;
  fMessages.Information(FormatCatalogMessage(u"Álagning númer %s er ekki fullkláruð.",
                                             {assessments->Obj()->Number()->GetAsString()},
                                             3049896));
  return true;
}

int32_t TFastegjController::MaxRegularDueDate(const String& initialNumber) {
  const String lead = u"Error in Class Function MaxRegularDueDate\n";
  // The length is tested first, because comparing from position 4 in a shorter text could itself
  // throw.
  if (initialNumber.size() < 7 || initialNumber.compare(4, 3, u"001") != 0) {
    throw Exception(lead + u"Invalid parameter: \"" + initialNumber +
                    u"\" - The last 3 characters should be \"001\".");
  }
  // This moves the shared lookup table and changes its index, so callers can't rely on its earlier
  // position.
  TTableGLFastAL& assessments = *fGLFastALTableLookup;
  assessments.SetIndexNumber(kAssessmentsByNumber);
  if (!assessments.Findkey({Variant::Str(initialNumber)})) {
    throw Exception(lead + u"GLFastAL record: \"" + initialNumber + u"\" not found.");
  }
  const int32_t count = assessments.Obj()->DueDateCount()->GetAsInteger();
  // The count picks the field: 10 reads "Alloc10DueDate". Outside 1 to 12 no field is read and the
  // result is 0.
  if (count < 1 || count > 12) return 0;
  return assessments.vqFieldByName(u"Alloc" + IntToStr(count) + u"DueDate")->GetAsInteger();
}

int32_t TFastegjController::SniffLateAllocationsCount(const String& initialNumber) {
  const uint32_t last = static_cast<uint32_t>(MaxRegularDueDate(initialNumber));
  TvqTable& allocations = *fGLFastGDTable;
  allocations.SetIndexNumber(kAllocationsByDate);
  // Adding 1 to the packed date leaves the last regular due date itself out; the range then runs
  // through 31 December of that date's year.
  allocations.SetRange(
      {Variant::Str(initialNumber), Variant::Integer(static_cast<int32_t>(last + 1))},
      {Variant::Str(initialNumber),
       Variant::Integer(static_cast<int32_t>(PackDateRec(DateRecParts(last).Year, 12, 31)))});
  int32_t count = 0;
  try {
    for (allocations.First(); !allocations.Eof(); allocations.Next()) {
      // Rows marked as prepaid or past the billing period lie in the range but don't count as late
      // allocations.
      if (!allocations.vqFieldByName(u"Prepaid")->GetAsBoolean() &&
          !allocations.vqFieldByName(u"PastBillingPeriod")->GetAsBoolean()) {
        ++count;
      }
    }
  } catch (...) {
    // The table is a member that other methods can use, so the range is lifted on failure as well;
    // otherwise they would go on seeing only these rows.
    allocations.CancelRange();
    throw;
  }
  allocations.CancelRange();
  return count;
}

int32_t TFastegjController::SniffRevenueDate() const {
  const uint32_t yearEnd = PackDateRec(DateRecParts(UtcTodayRec()).Year, 12, 31);
  // Starts at 31 December of the current UTC year, which is also the answer when the list is
  // missing, empty or holds only later dates. Due dates of 1 February and 1 March this year give 1
  // February.
  uint32_t earliest = yearEnd;
  if (dList) {
    for (const TdItem& row : *dList) earliest = std::min(earliest, row.d_gd);
  }
  return static_cast<int32_t>(earliest);
}

}  // namespace brennic
