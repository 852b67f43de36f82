/*
 * Keeps one table object showing a single group type at a time and makes the general-purpose
 * columns behave as that type needs. The type set through SetGroupType drives the layout, the
 * numbering of new rows and the checks in Validate. Opening the table, or changing the type while
 * it is open, runs ApplyGroupTypeLayout, which restores the definition's field settings before
 * laying out the new type. For numbered types DoOnNewRecord proposes a number and remembers it in
 * fDrawnCode; InternalPost then hands the insert to PostNumberedRow, which settles the number
 * under a lock. The memo lives outside the row: DoLookupFields reads it, InternalPost writes it
 * after the row, and InternalDelete removes it together with the row.
 */
#include "tables/ge/ge_groups_table.h"

#include <cmath>
#include <span>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/row_locking.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/trailing_numbers.h"
#include "platform/numbers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/company_table_setup.h"
#include "tables/ge/ge_groups_layout.h"
#include "tables/validation_messages.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// PERSISTENT: where a group keeps its memo, and the memo's size as the table defines it.
constexpr int32_t kGroupsMemoMiscId = 100;
constexpr int32_t kGroupsMemoPageId = 100;
constexpr int32_t kGroupsMemoTextSize = 2001;
constexpr int32_t kGroupsMemoAction = 1;
constexpr int32_t kGroupKindsList = 451;
// The colour values "none" and "default".
constexpr int32_t kColorNone = 536870911;
constexpr int32_t kColorDefault = 536870912;
// The value TaxType must have for a location's tax code; ValidateLocation refuses other types.
constexpr int32_t kOutputTax = 1;
// A numbered row tries this many codes before its duplicate-key failure reaches the caller.
constexpr int kMaxCodeDraws = 1000;

// The position in this array is the index GetProsentaField takes, so reordering the names changes
// which column a caller gets.
constexpr const char16_t* kProsentaFields[] = {u"Tala1", u"Tala2", u"Tala3", u"Tala4", u"Tala5",
                                               u"EMR_Count", u"EMR_MaxBookingPercent",
                                               u"IN_SelkinGroupCode", u"IN_EDIDefaultProfitRatio"};

// These types get a text code in Group, counted on from an existing code, whereas the
// NumberedByCount types get the number of existing rows in Tala1 and leave Group to the user.
bool NumberedByCode(int32_t kind) {
  return kind == kGroupKindToolFees || kind == kGroupKindOrderStatus;
}
bool NumberedByCount(int32_t kind) {
  return kind == kGroupKindPlateActions || kind == kGroupKindPlateTypes;
}

// Null when the table's database is not a company database; callers then skip numbering, memo work
// and the checks that need lookups.
TvqDefaultDatabase* CompanyOf(TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase*>(table.Database());
}

// Turns the month bit mask into names joined by semicolons, lowest bit first. A mask of 5 has bits
// 0 and 2 set and so lists months 1 and 3; a mask of 0 gives an empty text.
String MonthsDisplayText(const Variant& value) {
  const int32_t months = value.AsInteger();
  String text;
  for (int bit = 0; bit < 12; ++bit) {
    if ((months & (1 << bit)) == 0) continue;
    if (!text.empty()) text += u";";
    text += FromAnsi(IcelandicMonthName(bit + 1, false));
  }
  return text;
}

}  // namespace

TTableGeGroups::TTableGeGroups() { SetUpCompanyTable(*this, IDTABLEGEGROUPS); }

TTableGeGroups::~TTableGeGroups() = default;

void TTableGeGroups::SetGroupType(int32_t groupType) {
  fGroupType = groupType;
  TableDefRangeValue = groupType;
  // A closed table needs no layout here, because InternalOpen applies it once the fields exist.
  if (Active()) ApplyGroupTypeLayout();
}

void TTableGeGroups::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  // The saved settings point at field objects, so they are dropped when the fields are built and
  // taken again from the new ones at the next layout.
  fDefinitionSettings.clear();
  vqFieldByName(u"Group")->Viewid = IDTABLEGEGROUPS;
  vqFieldByName(u"Color")->FieldOptions = foColorCombox;
  vqFieldByName(u"Itemcode")->Viewid = kViewItems;
  const char16_t* dims[] = {u"Dim1", u"Dim2", u"Dim3"};
  for (int i = 0; i < 3; ++i) {
    TvqField* dim = vqFieldByName(dims[i]);
    dim->Viewid = kViewDim1 + i;
    // The dimensions start hidden before the definition settings are saved, so hidden is their
    // starting point for a type's layout.
    dim->SetSystemState(dim->SystemState() | SystemStateBit(sfsNOTVisible));
  }
  // DoCreateCalcFields must have added MemoText by this point. The field is made active because
  // DoLookupFields skips an inactive one, and a change to it has to count as a change to the row,
  // or an edit of the memo alone would not lead to a post.
  fMemoText = vqFieldByName(u"MemoText", true);
  fMemoText->RecordModifiedOnChange = true;
  fMemoText->SetActive(true);
}

void TTableGeGroups::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"MemoText", FormatCatalogMessage(u"Athugasemd", {}, 3050271), ftString,
                 kGroupsMemoTextSize, nullptr, false, 0, 0);
}

void TTableGeGroups::InternalOpen() {
  TvqTable::InternalOpen();
  ApplyGroupTypeLayout();
}

// The order matters: definition settings are saved once before the first layout, restored on later
// calls, and the type's own rows are applied after the general label and view, so they have the
// last word.
void TTableGeGroups::ApplyGroupTypeLayout() {
  if (fDefinitionSettings.empty()) fDefinitionSettings = SaveGroupFieldSettings(*this);
  RestoreGroupFieldSettings(fDefinitionSettings);
  TvqField* group = vqFieldByName(u"Group");
  group->SubViewid = fGroupType;
  SetDisplayName(ValueListText(kGroupKindsList, fGroupType, false));
  const String shortText = ValueListText(kGroupKindsList, fGroupType, true);
  // A type without a short text in the value list keeps the restored label of Group.
  if (!shortText.empty()) group->SetDisplayLabel(shortText);

  TvqDefaultDatabase* company = CompanyOf(*this);
  // All switches stay false for a table outside a company, and the ledger-code switch is asked for
  // only when municipal accounting is on.
  GroupLayoutSwitches switches;
  if (company != nullptr) {
    switches.ediEanNumbers = !company->GetGeCtrlString(kCtrlEdiEanNumber).empty();
    switches.municipal = company->GLSveitVisible();
    switches.multiCustLedgerCodes = switches.municipal && company->GLSveitMultiCustLedgerCodes();
  }
  ApplyGroupKindLayout(*this, fGroupType, switches);

  TvqField* months = RecurrPriceGroupMonths();
  // The same column holds other values for other types, so the month formatter is removed again
  // when the type is not recurring prices; otherwise a plain number there would be shown as month
  // names.
  if (fGroupType == kGroupKindRecurringPrices) {
    months->OnGetDisplayTextForValue = [](const TvqField&, const Variant& value) {
      return MonthsDisplayText(value);
    };
  } else {
    months->OnGetDisplayTextForValue = nullptr;
  }
}

bool TTableGeGroups::ReccuringPriceGroupMonthsActive(int month) {
  // The check also keeps the shift count below from going negative. Month 3 tests bit 2, so a mask
  // of 5 answers true for months 1 and 3 and false for month 2.
  if (month < 1 || month > 12) return false;
  return (RecurrPriceGroupMonths()->GetAsInteger() & (1 << (month - 1))) != 0;
}

TvqField* TTableGeGroups::GetProsentaField(int index) {
  // Takes 0 to 8, the whole name array, while Prosentaidx searches just the first
  // ProsentaFieldCount columns. Other indexes give null, which the caller has to handle.
  if (index < 0 || index >= static_cast<int>(std::size(kProsentaFields))) return nullptr;
  return vqFieldByName(kProsentaFields[index]);
}

int TTableGeGroups::Prosentaidx(const String& fund) const {
  for (int i = 0; i < ProsentaFieldCount; ++i) {
    if (GetProsentaFund(i) == fund) return i;
  }
  return -1;
}

// --- new rows and their numbers ---

namespace {

// The code after the last of the kind on index 1, skipping codes already taken (a code past 9
// sorts before it, so the last row in key order is not always the highest).
String NextGroupCode(TvqDefaultDatabase& company, int32_t kind, const String& after,
                     size_t maxLength) {
  // With a code in after, counting goes on from it; with an empty one the start is read from the
  // table. With codes 1 to 10 the last in key order is 9, so 10 is tried first, found taken, and
  // 11 is returned.
  String code = after;
  if (code.empty()) {
    TvqTable& groups = tables::GeGroupsTable(company);
    groups.SetIndexNumber(1);
    groups.SetRange({Variant::Integer(kind)});
    // The range is cancelled on the normal and the failing path alike, so the company's groups
    // table is not left narrowed to one kind.
    try {
      groups.Last();
      const bool any = groups.BufCount() > 0;
      code = any ? groups.vqFieldByName(u"Group")->GetAsString() : String();
      groups.CancelRange();
      // First number of a kind without rows: tool fees start at 1 and order statuses at 0.
      if (!any) return kind == kGroupKindToolFees ? u"1" : u"0";
    } catch (...) {
      groups.CancelRange();
      throw;
    }
  }
  for (int draw = 0; draw < kMaxCodeDraws; ++draw) {
    const String next = FromAnsi(IncrementTrailingNumber(ToAnsi(code), maxLength));
    if (next == code) return code;  // no trailing number, or too long to grow
    code = next;
    if (!company.GeGroupsExists(kind, code)) return code;
  }
  // Reached when a thousand codes in a row were taken; the code returned is then itself taken, and
  // the insert reports the duplicate.
  return code;
}

}  // namespace

// Fills in the type and colour and, for numbered types, proposes a number. The number is
// provisional: PostNumberedRow compares it with fDrawnCode at the write and replaces it if the
// user left it alone.
void TTableGeGroups::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  vqFieldByName(u"GroupType")->SetAsInteger(fGroupType);
  vqFieldByName(u"Color")
      ->SetAsInteger(fGroupType == kGroupKindReasonCodes ? kColorNone : kColorDefault);
  // Cleared before the company check, so a code drawn for an earlier new row cannot send this one
  // down the numbered path.
  fDrawnCode.clear();
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  TvqField* group = vqFieldByName(u"Group");
  if (NumberedByCode(fGroupType)) {
    fDrawnCode = NextGroupCode(*company, fGroupType, String(), group->GetSize());
    group->SetAsString(fDrawnCode);
    if (fGroupType == kGroupKindOrderStatus) {
      // An order status also carries its code as a number here; a code that is not a number gives
      // 0. PostNumberedRow repeats this when the code changes.
      vqFieldByName(u"OwnerRecordId")->SetAsInteger(StrToIntDef(fDrawnCode, 0));
    }
  } else if (NumberedByCount(fGroupType)) {
    // The number is the count of existing rows, so the first row gets 0 and the fifth gets 4. The
    // text form is kept so that one member serves both ways of numbering.
    const int32_t count = company->GeGroupsRecordCount(fGroupType);
    vqFieldByName(u"Tala1")->SetAsInteger(count);
    fDrawnCode = IntToStr(count);
  }
}

// Two processes may draw the same number for their new rows: under a lock of the kind a number
// that still stands as drawn is drawn again before the write, and a code another process took
// meanwhile (its write not yet committed) makes the insert try the next one.
void TTableGeGroups::PostNumberedRow() {
  // Dereferenced without a check: InternalPost calls this only with a company at hand.
  TvqDefaultDatabase& company = *CompanyOf(*this);
  // The lock's name carries the group type, so inserts of different types do not wait for each
  // other. It is released on success and on failure.
  const TvqTableBookmark lock =
      company.LockPostingGeneral(u"GEGROUPS-NUMBER-" + IntToStr(fGroupType), true);
  try {
    TvqField* group = vqFieldByName(u"Group");
    TvqField* number = vqFieldByName(u"Tala1");
    if (NumberedByCount(fGroupType)) {
      // A number the user typed differs from the drawn one and is kept; the proposal is counted
      // afresh.
      if (IntToStr(number->GetAsInteger()) == fDrawnCode) {
        number->SetAsInteger(company.GeGroupsRecordCount(fGroupType));
      }
      TvqTable::InternalPost();
    } else {
      // Decided once, before the code is changed below, since a redrawn code may no longer equal
      // fDrawnCode. A typed code is written as it is, and its duplicate-key error goes to the
      // caller.
      const bool drawn = group->GetAsString() == fDrawnCode;
      if (drawn) group->SetAsString(NextGroupCode(company, fGroupType, String(), group->GetSize()));
      for (int attempt = 0;; ++attempt) {
        if (drawn && fGroupType == kGroupKindOrderStatus) {
          vqFieldByName(u"OwnerRecordId")->SetAsInteger(StrToIntDef(group->GetAsString(), 0));
        }
        try {
          TvqTable::InternalPost();
          break;
        } catch (const EvqDatabaseError& e) {
          // Only a duplicate key on a drawn code leads to another attempt; other errors, and the
          // thousandth failure, are passed on.
          if (!drawn || e.ErrorNumber() != kStatusDuplicateKeyValue || attempt + 1 >= kMaxCodeDraws)
            throw;
          // Counting goes on from the code that just failed, because a fresh look at the table may
          // not show the other process's uncommitted row. If 12 was refused, 13 is tried next.
          const String next =
              NextGroupCode(company, fGroupType, group->GetAsString(), group->GetSize());
          // A code that cannot grow would fail in the same way again, so the duplicate-key error
          // itself is rethrown.
          if (next == group->GetAsString()) throw;
          group->SetAsString(next);
        }
      }
    }
  } catch (...) {
    company.UnLockPosting(lock);
    throw;
  }
  company.UnLockPosting(lock);
}

// --- memo, post and delete ---

void TTableGeGroups::DoLookupFields() {
  TvqTable::DoLookupFields();
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (fMemoText == nullptr || !fMemoText->Active() || company == nullptr) return;
  fMemoText->SetAsString(company->GetGeMemo(TableID(), RecordId()->GetAsInteger(),
                                            kGroupsMemoMiscId, kGroupsMemoPageId));
  // Loading the text must not count as an edit, or InternalPost would write the memo back with the
  // row.
  fMemoText->SetModified(false);
}

void TTableGeGroups::InternalPost() {
  const bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  TvqDefaultDatabase* company = CompanyOf(*this);
  // Edited rows and rows without a drawn code take the plain post, so numbers are settled only on
  // insert.
  const bool numbered = State() == dsInsert && company != nullptr && !fDrawnCode.empty() &&
                        (NumberedByCode(fGroupType) || NumberedByCount(fGroupType));
  if (numbered) {
    PostNumberedRow();
  } else {
    TvqTable::InternalPost();
  }
  // Reached only after a successful write; a failed post keeps the code, so a retry still goes
  // through PostNumberedRow.
  fDrawnCode.clear();
  // Outside the post: a failing memo write leaves the row posted and reaches the caller.
  if (memoChanged && company != nullptr) {
    company->InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), kGroupsMemoMiscId,
                                kGroupsMemoPageId, memo, kGroupsMemoAction, Database());
  }
}

void TTableGeGroups::InternalDelete() {
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) {
    TvqTable::InternalDelete();
    return;
  }
  // Read before the deletion, while the row is still current. Memo and row go in one transaction,
  // so a failure in either leaves both in place.
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    company->DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    TvqTable::InternalDelete();
  });
}

void TTableGeGroups::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (fGroupType != kGroupKindOvertimeRates || field.FieldName() != u"Group") return;
  TvqField* description = vqFieldByName(u"Description");
  const String code = field.GetAsString();
  // Only an empty description is filled, so a text the user wrote stays, and a later change of the
  // code does not renew a text already filled in.
  if (description->GetAsString().empty() && !code.empty()) {
    description->SetAsString(SafeFormat(u"Taxti %s í Didevuzi", {code}));
  }
}

// --- validation ---

void TTableGeGroups::ValidateMembershipRow(TValidationMessages& messages, bool failed) {
  TvqDefaultDatabase& company = *CompanyOf(*this);
  TvqField* group = vqFieldByName(u"Group");
  TvqField* dim1 = vqFieldByName(u"Dim1");
  TvqField* dim2 = vqFieldByName(u"Dim2");
  if (!company.MembershipCompanyExists(dim1->GetAsString(), false)) {
    failed = true;
    messages.Fail(u"Fylla þarf út %s.", {dim1->DisplayLabel()}, 3025267, dim1);
  }
  if (!company.VendorExists(dim2->GetAsString(), false)) {
    failed = true;
    messages.Fail(u"Fylla þarf út %s.", {dim2->DisplayLabel()}, 3025267, dim2);
  }
  // Scanning for duplicates makes sense only for complete input; failed is passed by value and
  // starts with what Validate found, so earlier errors count too.
  if (failed) return;
  // A table object of its own does the scan, so the row being validated here stays current. The
  // range gives the type explicitly, since SetGroupType is not called on the new object.
  const auto rows = company.Factory<TTableGeGroups>();
  rows->SetIndexNumber(1);
  rows->Open();
  rows->SetRange({Variant::Integer(fGroupType), Variant::Str(group->GetAsString())});
  const int32_t ownId = RecordId()->GetAsInteger();
  for (rows->First(); !rows->Eof(); rows->Next()) {
    // An edited row would otherwise be reported as a duplicate of itself.
    if (rows->RecordId()->GetAsInteger() == ownId) continue;
    if (CompareTextIcelandic(rows->vqFieldByName(u"Dim1")->GetAsString(), dim1->GetAsString()) ==
            0 &&
        CompareTextIcelandic(rows->vqFieldByName(u"Dim2")->GetAsString(), dim2->GetAsString()) ==
            0) {
      messages.FailFormatted(u"Þegar er til færsla með þessum sjóð, aðildarfélagi og lánardrottni!",
                             dim1);
      break;
    }
  }
}

// Both fields are optional and checked only when filled. A tax code must exist and be of the
// output type; a currency must merely exist.
void TTableGeGroups::ValidateLocation(TvqDefaultDatabase& company, TValidationMessages& messages) {
  TvqField* taxCode = ICAO_TaxCode();
  const String tax = taxCode->GetAsString();
  if (!tax.empty()) {
    // Only a code that was found leaves the tax-code table on its own row.
    if (!company.GeTaxCodeExists(tax)) {
      messages.Fail(u"VSK flokkur %s er ekki til.", {tax}, 3038407, taxCode);
    } else if (tables::GeTaxCodesTable(company).vqFieldByName(u"TaxType")->GetAsInteger() !=
               kOutputTax) {
      messages.Fail(u"VSK flokkur %s þarf að vera að tegundinni Útskattur.", {tax}, 3038408,
                    taxCode);
    }
  }
  TvqField* currency = ICAO_Currency();
  const String currencyCode = currency->GetAsString();
  if (!currencyCode.empty() && !company.CurrencyExists(currencyCode, false)) {
    messages.Fail(u"Gjalmiðill %s er ekki til.", {currencyCode}, 3038410, currency);
  }
}

// Failures are collected and raised together at the end, so the user sees more than the first one.
// The checks that need lookups are left out for a table outside a company.
void TTableGeGroups::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  TvqDefaultDatabase* company = CompanyOf(*this);
  TvqField* group = vqFieldByName(u"Group");
  const String code = group->GetAsString();
  bool failed = false;
  TvqField* focus = nullptr;
  const String selection = ValidateForSelection(*group, focus);
  if (!selection.empty()) {
    failed = true;
    messages.FailFormatted(selection, group);
  }
  if (code.empty()) {
    failed = true;
    messages.Fail(u"Fylla þarf út %s.", {group->DisplayLabel()}, 3025267, group);
  }
  if (company == nullptr) {
    messages.RaiseIfAny();
    return;
  }
  if (fGroupType == kGroupKindMembershipBookings) {
    ValidateMembershipRow(messages, failed);
  } else {
    // An edited row would find itself, so the check runs on insert only. The two excepted types
    // may repeat a code, and membership bookings have their own check.
    if (State() == dsInsert && fGroupType != kGroupKindMunicipalIncome &&
        fGroupType != kGroupKindAttritionItems && company->GeGroupsExists(fGroupType, code)) {
      messages.Fail(u"Þegar er til færsla með þessu gildi!", 3036518, group);
    }
    if (fGroupType == kGroupKindLocations) ValidateLocation(*company, messages);
  }
  switch (fGroupType) {
    case kGroupKindToolFees: {
      TvqField* item = vqFieldByName(u"Itemcode");
      const String itemCode = item->GetAsString();
      if (!itemCode.empty() && !company->ItemCodeExists(itemCode, false)) {
        messages.Fail(u"Vörunúmer: \"%s\" ", {itemCode}, 3031150, item);
      }
      break;
    }
    case kGroupKindRecurringPrices: {
      const int32_t type = RecurrPriceGroupType()->GetAsInteger();
      // Type 0 is a percentage and is limited by magnitude, type 2 needs an index chosen, and type
      // 1, an amount, is not restricted here. An empty or non-numeric index reads as 0 and so
      // counts as not chosen.
      if (type == 0 && std::fabs(RecurrPriceGroupValue()->GetAsFloat()) > 100) {
        messages.Fail(u"Prósentubreyting verður að vera á bilinu 0 til 100", 3040488,
                      RecurrPriceGroupValue());
      } else if (type == 2 && StrToIntDef(RecurrPriceIndexRadio()->GetAsString(), 0) == 0) {
        messages.Fail(u"Velja þarf vísitölu", 3040489, RecurrPriceIndexRadio());
      }
      break;
    }
    case kGroupKindPayCodes:
      // For pay codes the Group code is itself a dimension 2 value and has to exist there. An
      // empty code was reported above and is not reported again.
      if (!code.empty() && !company->Dim2Exists(code, false)) {
        messages.Fail(u"Verkefnið %s er ekki til.", {code}, 3044930, group);
      }
      break;
    case kGroupKindPensionRoutes: {
      TvqField* percent = vqFieldByName(u"Tala1");
      // A percentage that is zero within the tolerance counts as not given.
      if (!code.empty() && IsZeroWithin(-4, percent->GetAsFloat())) {
        messages.Fail(u"Verður að tilgreina prósentu lsj mótframlags.", 3054645, percent);
      }
      break;
    }
    default:
      break;
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
