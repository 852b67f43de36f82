// The description of a looked-up value shown in a field: the dispatch on the field's view id,
// the fallback by the field's type, name and view id, and the colour of a group code. The table
// layer and the screens ask this of every database, so it never raises: a description that
// fails gives what was found before it.
#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_dispatch_call.h"
#include "companydb/lookups/lookup_dispatch_rows.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_lookup_manager.h"
#include "db/table_registry.h"
#include "foundation/icelandic_collation.h"
#include "platform/numbers.h"
#include "tables/gl/ledger_code_tables.h"

namespace brennic {
namespace {

using lookups::DispatchCall;
using lookups::RecordIdAsInteger;
using lookups::TableIsOf;
using lookups::TableText;

bool HasRecordId(const DispatchCall& c) { return !lookups::IsNullRecordId(c.recordId); }

// The row of the table with the call's record id (index 0).
bool RowOfRecordId(TvqTable& table, const DispatchCall& c) {
  // The null test comes first, so a call without a record id fails without moving the table. On
  // success the table stands on the row, which callers then read from.
  return HasRecordId(c) &&
         lookups::FindExact(table, 0, {Variant::Integer(RecordIdAsInteger(c.recordId))});
}

// The link type says which register the value is a key in: type 3 with "E7" asks for the employee
// "E7", type 4 for the vendor "E7". Other types give an empty text.
String ByLinkType(TvqDefaultDatabase& db, int32_t linkType, const String& value) {
  switch (linkType) {
    case 0: return db.CRProspectName(value);
    case 1: return db.CustomerName(value);
    case 2: return db.DoSupporterName(value);
    case 3: return db.EmployeeName(value);
    case 4: return db.VendorName(value);
    default: return String();
  }
}

// A journal line's account value means different things depending on the field it is linked to.
// When that field holds 2, "500" is described as a vendor; when it holds 0 or 4, as a ledger
// account. Without a linked field there is no way to choose, and the text is empty.
String ByJournalAccountKind(const DispatchCall& c) {
  if (c.field == nullptr || c.field->LinkToField == nullptr) return String();
  TvqDefaultDatabase& db = c.database;
  switch (c.field->LinkToField->GetAsInteger()) {
    case 0:
    case 4: return db.AccountName(c.value);
    case 1: return db.CustomerName(c.value);
    case 2: return db.VendorName(c.value);
    case 3: return db.JobName(c.value);
    case 5: {
      // The asset class is asked for by its registered name, and a null answer gives an empty text
      // instead of a call to xName.
      const TableClassInfo* assets = FindTableClassByName(u"_TTableFAAssets");
      return assets == nullptr ? String() : db.xName(c.value, *assets, nullptr);
    }
    default: return String();
  }
}

// The field's SubViewid is the first part of the key, so the same series code can have another
// description under another sub view. Without a field the key cannot be built.
String VoucherSeriesDescription(const DispatchCall& c) {
  if (c.field == nullptr) return String();
  auto& series = c.database.ReturnTable<TTableGLVoucherSeries>();
  if (!lookups::FindExact(series, 5, {Variant::Integer(c.field->SubViewid), Variant::Str(c.value)})) {
    return String();
  }
  return lookups::FieldText(series, u"Description");
}

// A workplace code is looked up together with its company, and the table shown decides which field
// holds the company.
String WorkplaceOfDonation(const DispatchCall& c) {
  TvqDefaultDatabase& db = c.database;
  if (TableIsOf(c.table, {u"_TTableDoTransaction", u"_TTableOrFundTrans"})) {
    // Without a record id the company is taken from the table shown. With one it is read from the
    // stored transaction, and a missing row gives an empty text, not the shown table's value.
    if (!HasRecordId(c)) return db.WorkplaceName(TableText(c.table, u"BatchCustomer"), c.value);
    TvqTable& transactions = tables::DoTransactionTable(db);
    if (!RowOfRecordId(transactions, c)) return String();
    return db.WorkplaceName(lookups::FieldText(transactions, u"BatchCustomer"), c.value);
  }
  if (TableIsOf(c.table, {u"_TTableORMemCareer"})) {
    return db.WorkplaceName(TableText(c.table, u"Company"), c.value);
  }
  return String();
}

// The owner record id of a resource or resource group shown in the table.
int32_t ResourceOwnerOf(const DispatchCall& c, bool hotelRoomOptions) {
  // StrToIntDef turns an empty or non-numeric owner into 0, the same answer as for a table that
  // has no owner field here.
  if (TableIsOf(c.table, {u"_TTableEMResource"})) return StrToIntDef(TableText(c.table, u"OwnerRecordId"), 0);
  if (TableIsOf(c.table, {u"_TTableEMResourceLink"})) {
    return StrToIntDef(TableText(c.table, u"ResourceOwnerRecId"), 0);
  }
  // Only the resource group lookup, view id 11357, passes true; the resource lookup, 11355, skips
  // this table.
  if (hotelRoomOptions && TableIsOf(c.table, {u"_TTableEMHotelroomOptionsSelection"})) {
    return StrToIntDef(TableText(c.table, u"HotelId"), 0);
  }
  return 0;
}

// For rows that carry their own link type: the row is found by record id, and linkField names the
// column that tells ByLinkType which register to ask.
String ByRecordLinkType(const DispatchCall& c, TvqTable& table, const char16_t* linkField) {
  if (!RowOfRecordId(table, c)) return String();
  return ByLinkType(c.database, lookups::FieldInteger(table, linkField), c.value);
}

// The rows with arguments of the ledger, receivables, sales, items and projects; handled is
// false for any other view id.
String TradeRowWithArguments(const DispatchCall& c, int32_t viewId, bool& handled) {
  TvqDefaultDatabase& db = c.database;
  const String& v = c.value;
  // Set beforehand, so that each case can simply return and only the default clears it. An empty
  // text with handled true means the view id belongs here but has nothing to show, and the search
  // through the dispatch ends.
  handled = true;
  switch (viewId) {
    case 8192:
    case 8201: return lookups::DescribeFundAccount(c, viewId);
    case 8194:
    case 8198: return ByJournalAccountKind(c);
    // Claimed with an empty text, which keeps the id from the next switch; LookupDescription may
    // still try Fallback for it.
    case 8204: return String();
    case 8253: return VoucherSeriesDescription(c);
    case 8461: {
      if (!TableIsOf(c.table, {u"_TTableARTrans"})) return String();
      TvqTable& transactions = tables::ARTransTable(db);
      // The customer comes from the stored transaction found by record id, not from the table
      // shown, because the receiver is looked up under that customer.
      if (!RowOfRecordId(transactions, c)) return String();
      return db.ItemReceiverName(lookups::FieldText(transactions, u"Customer"), v);
    }
    case 8505: return WorkplaceOfDonation(c);
    case 8506:
      if (!TableIsOf(c.table, {u"_TTableORMemCareer"})) return String();
      return db.WorkplaceDivisionName(TableText(c.table, u"Company"), TableText(c.table, u"Workplace"), v);
    case 8507:
      if (!TableIsOf(c.table, {u"_TTableARWorkPlace", u"_TTableARWorkPlaceDivision"})) return String();
      return db.WorkplaceName(TableText(c.table, u"Customer"), v);
    case 9022: {
      // The record id goes first; the value is read as a number only when the id is 0.
      const int32_t id = RecordIdAsInteger(c.recordId);
      return db.SOVehicleInspectionTypesName(id != 0 ? id : StrToIntDef(v, 0));
    }
    case 9225:
      // The check also places the bar code table on the row, whose ItemCode is read in the next
      // step.
      if (!db.BarCodeExists(v, false)) return String();
      return db.ItemCodeName(lookups::FieldText(tables::InBarCodeTable(db), u"ItemCode"));
    case 9745:
      if (!TableIsOf(c.table, {u"_TTableGeRequest"})) return String();
      return db.PjJobPhaseLinkName(TableText(c.table, u"JobNumber"), v);
    case 9987: return v;
    default: handled = false; return String();
  }
}

// The rows with arguments of payroll, registers, member organisations, events and CRM.
String RegisterRowWithArguments(const DispatchCall& c, int32_t viewId, bool& handled) {
  TvqDefaultDatabase& db = c.database;
  const String& v = c.value;
  // The 0 for a missing field is never used as a real sub view: each case that passes subView on
  // tests the field for null itself.
  const int32_t subView = c.field == nullptr ? 0 : c.field->SubViewid;
  handled = true;
  switch (viewId) {
    case 10067:
      if (!TableIsOf(c.table, {u"_TTablePrEmployeePensionFunds", u"_TTablePrEmployeeLabourUnions"})) {
        return String();
      }
      return db.PrEmployeeExtraJobDescription(TableText(c.table, u"Employee"), v);
    case 10324: return c.field == nullptr ? String() : db.CRMLinkDesc(static_cast<uint8_t>(subView), v);
    case 10336: return c.field == nullptr ? String() : db.GeGroupsName(subView, v);
    case 10345: return db.GeReportName(StrToIntDef(v, 0));
    case 10388:
      if (c.field == nullptr) return String();
      return db.GeRequestName(static_cast<TComboBox_GeRequestType>(subView), v);
    case 10576: return c.field == nullptr ? String() : db.ORGroupName(subView, v);
    case 10577: return db.ORSubGroupName(RecordIdAsInteger(c.recordId), v);
    case 10587:
      if (TableIsOf(c.table, {u"_TTableDoTransaction", u"_TTableOrFundTrans"})) {
        return db.OrGrantName(TableText(c.table, u"Fund"), v);
      }
      if (TableIsOf(c.table, {u"_TTableORGrant"})) return db.OrGrantName(TableText(c.table, u"FundCode"), v);
      return String();
    case 11347: {
      TvqTable& participants = tables::EMParticipantsTable(db);
      // The participant's type is part of the lookup and stands only in the stored row, so without
      // that row there is no description.
      if (!RowOfRecordId(participants, c)) return String();
      return db.EMParticipantName(v, lookups::FieldInteger(participants, u"ParticipantsType"));
    }
    case 11355: return db.EMResourceDescription(v, ResourceOwnerOf(c, false), false);
    case 11356: return db.EMResourceBookingDescription(StrToIntDef(v, 0));
    case 11357: return db.EMResourceGroupDescription(v, ResourceOwnerOf(c, true), false);
    case 11358: return db.EMResourceGroupOwnerName(v, false);
    case 11359: return db.EMBookingTypeDescription(v, false);
    case 11362: return db.EMHotelRoomOptionsSelectionDescription(StrToIntDef(v, 0), false);
    case 12085: return db.LanguageName(v, false);
    case 13568: return ByRecordLinkType(c, tables::CRSampleLineTable(db), u"MemberType");
    case 13569: return ByRecordLinkType(c, tables::CRAttributeLinkTable(db), u"CRMLinkType");
    default: handled = false; return String();
  }
}

// The first match wins: simple rows, then generic rows, then the two switches. A view id added to
// a switch has no effect while one of the row tables also lists it.
String FromDispatchTable(const DispatchCall& c, int32_t viewId) {
  for (const lookups::SimpleDispatchRow& row : lookups::SimpleDispatchRows()) {
    if (row.viewId == viewId) return row.describe(c.database, c.value);
  }
  for (const lookups::GenericDispatchRow& row : lookups::GenericDispatchRows()) {
    if (row.viewId != viewId) continue;
    const TableClassInfo* tableClass = FindTableClassByName(row.tableClass);
    // A generic row whose class is not registered ends the search with an empty text; the switches
    // are not tried.
    return tableClass == nullptr ? String() : c.database.xName(c.value, *tableClass, nullptr);
  }
  bool handled = false;
  String result = TradeRowWithArguments(c, viewId, handled);
  if (handled) return result;
  // handled need not be tested again, since an id that neither switch knows already gives an empty
  // text.
  return RegisterRowWithArguments(c, viewId, handled);
}

// Needs a field, which the caller checks. The internal data type is tried before the name, so a
// field of type 1044 named Dim1 is described as a customer.
String Fallback(const DispatchCall& c) {
  TvqDefaultDatabase& db = c.database;
  switch (c.field->InternalDataType()) {
    case 1043: return db.ItemCodeName(c.value);
    case 1044: return db.CustomerName(c.value);
    case 1045: return db.VendorName(c.value);
    case 1048: return db.AccountPeriodName(c.value);
    case 1049: return db.AccountName(c.value);
    default: break;
  }
  const String& name = c.field->FieldName();
  if (CompareTextIcelandic(name, u"Dim1") == 0) return db.Dim1Name(c.value);
  if (CompareTextIcelandic(name, u"Dim2") == 0) return db.Dim2Name(c.value);
  if (CompareTextIcelandic(name, u"Dim3") == 0) return db.Dim3Name(c.value);
  // This uses the field's own view id, even when LookupDescription was given another. The field is
  // handed to xName so that its SubViewid can serve as the first key part.
  const TableClassInfo* tableClass = TableClassForTableId(c.field->Viewid);
  return tableClass == nullptr ? String() : db.xName(c.value, *tableClass, c.field);
}

constexpr int32_t kGroups = 10336;
constexpr int32_t kDefaultColor = 0x800000;

}  // namespace

// A viewId of 0 means the field's own. With a viewId given, the field may be null, but then only
// the dispatch is tried. Nothing is looked up while the company name is empty.
String TvqDefaultDatabase::LookupDescription(TvqTable* table, TvqField* field,
                                             const String& value,
                                             const TvqRecordIdValue& recordId, int32_t viewId) {
  String result;
  if (Company().empty()) return result;
  if (viewId == 0) {
    if (field == nullptr) return result;
    viewId = field->Viewid;
  }
  const DispatchCall call{*this, table, field, value, recordId};
  try {
    result = FromDispatchTable(call, viewId);
    // Fallback runs only after a dispatch that ended normally with an empty text. An error in the
    // dispatch jumps past it to the catch, and the result stays empty.
    if (result.empty() && field != nullptr) result = Fallback(call);
  } catch (...) {
    // Swallowed: the caller shows what was found so far.
  }
  return result;
}

// The colour comes from the group row for the field's SubViewid and the value; every other case
// gives the default. Unlike LookupDescription it has no catch of its own.
int32_t TvqDefaultDatabase::LookupColor(TvqTable*, TvqField* field, const String& aValue,
                                        const TvqRecordIdValue&) {
  using G = TComboBox_GeGroups;
  constexpr G kWithoutColour[] = {G::_cbGroupCRMProspectType, G::_cbGroupATypeMemberMove,
                                  G::_cbGroupGroupMemberMove, G::_cbGroupEMCoursesGroup,
                                  G::_cbGroupEMEventType};
  if (field == nullptr || field->Viewid != kGroups) return kDefaultColor;
  const int32_t groupType = field->SubViewid;
  // The listed group types get the default colour without a search, even if their rows hold one.
  if (std::any_of(std::begin(kWithoutColour), std::end(kWithoutColour),
                  [&](G g) { return static_cast<int32_t>(g) == groupType; })) {
    return kDefaultColor;
  }
  // GeGroupsExists leaves the groups table on the row found, and the colour is read from that row,
  // so the order matters.
  if (!GeGroupsExists(groupType, aValue)) return kDefaultColor;
  return lookups::FieldInteger(tables::GeGroupsTable(*this), u"Color");
}

}  // namespace brennic
