/*
 * Numbers, checks and deletes the property-tax assessments, and works out for each due-date row
 * whether it is still expected. A new assessment gets its number right after insert, one above the
 * last stored for the year, and its description is built from that number; validation refuses a
 * row where either is blank. An assessment that is booked as revenue or has its allocations saved
 * can't be deleted; otherwise its blobs and the row go together. The due-date table keeps its own
 * assessment table standing on the year's initial assessment, so that rows of the same year share
 * one search.
 */
#include "tables/gl/property_tax/property_tax_tables.h"

#include "companydb/attachments/blob_manager.h"
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/value_lists.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "tables/gl/property_tax/fastegj_controller.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kPropertyTaxDebugModeSwitch = 24613;  // "DELPHIDEBUGMODE"

// Gives exactly four digits, zero-padded, because the code around it cuts numbers at position 4:
// 2024 gives "2024" and 987 gives "0987".
String YearText(int year) { return Format(u"%.4d", {year % 10000}); }

// True for empty text too, where the search finds nothing. Only the space character counts as
// blank; a tab is content.
bool OnlyBlanks(const String& text) { return text.find_first_not_of(u' ') == String::npos; }

// "<year> - Upphafsálagning" for sequence 001, else "<year> - Álagning <sequence>".
String AssessmentDescription(const String& number) {
  // The empty number that NextAssessmentNumber returns when the sequence is used up ends here and
  // gives an empty description. "2024003" is cut into "2024" and "003" and gives "2024 - Álagning
  // 003".
  if (number.size() != kAssessmentNumberLength) return String();
  const String year = number.substr(0, 4);
  const String sequence = number.substr(4);
  if (sequence == u"001") return year + u" - Upphafsálagning";
  return year + u" - Álagning " + sequence;
}

}  // namespace

// --- assessments ---

TTableGLFastAL::~TTableGLFastAL() = default;

void TTableGLFastAL::DoCreateFields() {
  TBoundTable::DoCreateFields();
  HideField(Obj()->TaxDetailsSaved());
  HideField(Obj()->OwnersSaved());
}

// After sequence 999 the next number would be 8 characters, outside the 7-character rule every
// later step relies on: the number stays empty and the row is refused.
String TTableGLFastAL::NextAssessmentNumber() {
  int year = DateRecParts(UtcTodayRec()).Year;
  // With the switch at 1 the numbering runs one year back: in 2025 the new numbers start with
  // "2024".
  if (DefaultDatabase(*this).GetGeCtrlNumber(kPropertyTaxDebugModeSwitch) == 1) --year;
  const String y = YearText(year);
  // The search uses a second table object, because setting a range and moving to the last row on
  // this one would disturb the row being inserted.
  fTableGLFastALLookup = DefaultDatabase(*this).Factory<TTableGLFastAL>();
  TTableGLFastAL& lookup = *fTableGLFastALLookup;
  lookup.SetIndexNumber(kAssessmentsByNumber);
  // With equal lengths, text order is number order, so the last row in the range has the highest
  // sequence.
  lookup.SetRange({Variant::Str(y + u"000")}, {Variant::Str(y + u"999")});
  lookup.Last();
  String number;
  // Both ends at once means an empty range: the year has no assessment yet, and this one becomes
  // its initial one.
  if (lookup.Bof() && lookup.Eof()) {
    number = y + u"001";
  } else {
    const String last = lookup.Obj()->Number()->GetAsString();
    // A text range also admits keys of other lengths, such as "20240015", so the layout is checked
    // before the sequence is cut out.
    if (last.size() == kAssessmentNumberLength && last.compare(0, 4, y) == 0) {
      // "007" leads to "008". A sequence that isn't a number becomes -1 + 1 = 0 and is refused, as
      // is 1000 after "999".
      const int next = StrToIntDef(last.substr(4), -1) + 1;
      if (next > 0 && next <= 999) number = y + Format(u"%.3d", {next});
    }
  }
  fTableGLFastALLookup.reset();
  return number;
}

void TTableGLFastAL::DoAfterInsert() {
  TBoundTable::DoAfterInsert();
  const String number = NextAssessmentNumber();
  Obj()->Number()->SetAsString(number);
  Obj()->Description()->SetAsString(AssessmentDescription(number));
}

bool TTableGLFastAL::CanDelete(String& errorText) {
  if (!TBoundTable::CanDelete(errorText)) return false;
  // Tested before the allocation flag, so a row with both set is reported with its voucher number.
  if (Obj()->RevenueJrnlReady()->GetAsBoolean()) {
    errorText = FormatCatalogMessage(
        u"Ekki hægt að eyða þessari færslu. Álagning er tekjufærð, fylgiskjal: %s",
        {Obj()->RevenueVoucher()->GetAsString()}, 3042624);
    return false;
  }
  if (Obj()->AllocationSaved()->GetAsBoolean()) {
    errorText = FormatCatalogMessage(
        u"Ekki hægt að eyða þessari færslu. Búið er að vista álagningu niður á gjalddaga", {},
        3042625);
    return false;
  }
  return true;
}

void TTableGLFastAL::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Blobs are found by record id and table id, not by name, so the id is read while the row still
  // exists.
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    TBlobManager blobs(false, &company);
    const std::unique_ptr<TBlobList> stored = blobs.GetBlobList(recordId, IDTABLEGLFASTAL);
    for (const auto& item : *stored) blobs.RemoveBlob(item->HeadID);
    TBoundTable::InternalDelete();
  });
}

void TTableGLFastAL::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (OnlyBlanks(Obj()->Number()->GetAsString())) {
    messages.Fail(u"Reiturinn Númer má ekki vera tómur", 3042487, Obj()->Number());
  }
  if (OnlyBlanks(Obj()->Description()->GetAsString())) {
    messages.Fail(u"Reiturinn Lýsing má ekki vera tómur", 3042488, Obj()->Description());
  }
  messages.RaiseIfAny();
}

// --- due-date allocations ---

TTableGLFastGD::~TTableGLFastGD() = default;

void TTableGLFastGD::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // DoCreateFields fetches this field by the same name; the two strings must stay alike.
  AddLookupField(u"IsExpectedField",
                 FormatCatalogMessage(u"Væntanleg Fasteignagjöld", {}, 3046050), ftBoolean, 1,
                 nullptr, false, 0, 0);
}

void TTableGLFastGD::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fIsExpectedFee = vqFieldByName(u"IsExpectedField", true);
}

void TTableGLFastGD::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fIsExpectedFee == nullptr || !fIsExpectedFee->Active()) return;
  if (fTableGLFastAL == nullptr) {
    fTableGLFastAL = DefaultDatabase(*this).Factory<TTableGLFastAL>();
    fTableGLFastAL->SetIndexNumber(kAssessmentsByNumber);
  }
  const uint32_t dueDate = static_cast<uint32_t>(Obj()->DueDate()->GetAsInteger());
  const int year = DateRecParts(dueDate).Year;
  // The lookup table stays on the initial assessment of the last year seen, so it is searched
  // again only when the year changes.
  if (year != fLastInitialFastALYear) {
    fLastInitialFastALYear = year;
    const String initial = YearText(year) + u"001";
    if (!fTableGLFastAL->Findkey({Variant::Str(initial)})) {
      // Forgets the year, so that the next row of it searches and fails again instead of using
      // whatever row the failed search left current.
      fLastInitialFastALYear = 0;
      throw Exception(FormatCatalogMessage(
          u"Fasteignaupphafsálagning finnst ekki fyrir árið %d (Álagningarnúmer %s)",
          {year, initial}, 3046051));
    }
  }
  fIsExpectedFee->SetAsBoolean(
      !TFastegjController::FasteignagjDueDateIsDebited(dueDate, fTableGLFastAL->Obj()));
}

void TTableGLFastGD::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (OnlyBlanks(Obj()->Number()->GetAsString())) {
    messages.Fail(u"Reiturinn Númer má ekki vera tómur", 3042487, Obj()->Number());
  }
  messages.RaiseIfAny();
}

void RegisterPropertyTaxTableClasses() {
  // Each name equals what ClassName() of that class returns; keep name, id and class in step when
  // adding a table.
  const TableClassInfo classes[] = {
      {u"_TTableGLFastAL", IDTABLEGLFASTAL, &NewTable<TTableGLFastAL>},
      {u"_TTableGLFastGD", IDTABLEGLFASTGD, &NewTable<TTableGLFastGD>},
      {u"_TTableGLFastEG", IDTABLEGLFASTEG, &NewTable<TTableGLFastEG>},
      {u"_TTableGLFastSk", IDTABLEGLFASTSK, &NewTable<TTableGLFastSk>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
