// CRM samples stored from a sample collection, the action log of a mailing to one, and the
// deletes of a party's sample lines, attribute links and of attributes.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/sample_collection.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tables/cr/crm_attribute_link_table.h"
#include "tables/cr/crm_sample_line_table.h"
#include "tables/ge/action_logg_table.h"

namespace brennic {
namespace {

// Index numbers with the order of their key parts. The values given to FindExact and DeleteRange
// must follow that order, and a key may stop after the leading parts, as the HeadId ones do.
constexpr int32_t kLinesByMember = 3;       // SampleRecordId, MemberType, Member
constexpr int32_t kLinesOfParty = 4;        // MemberType, Member
constexpr int32_t kAttributeLinksOfParty = 2;
constexpr int32_t kAttributeLinksOfHead = 1;  // HeadId first
constexpr int32_t kValuesOfHead = 0;          // HeadId first
// The number types that CreateSampleLog can resolve to a record: 0 is looked up among the
// prospects, 1 and 7 both among the customers. Items of another type get no log row.
constexpr int32_t kProspectNumberType = 0;
constexpr uint8_t kCustomerNumberTypes[] = {1, 7};
constexpr int32_t kActionSent = 1, kActionEmailed = 2;

// Keeps the last two digits and pads with a zero: 2024 gives "24" and 7 gives "07".
String TwoDigits(int value) {
  String text = IntToStr(value % 100);
  return text.size() < 2 ? u"0" + text : text;
}

// The name of a sample made without one: the user id's first 8 characters and the time as
// year, day, month, hour, minute and second in two digits each.
String GeneratedSampleName(const String& userId, TDateTime now) {
  // For user "ADMINISTRATOR" on 5 March 2024 at 14:07:09 the result is "ADMINIST240503140709",
  // with the day before the month. The name is 20 characters at most: 8 from the user id and 12
  // digits. The milliseconds are decoded only because DecodeTime returns them.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
  DecodeDate(now, year, month, day);
  DecodeTime(now, hour, minute, second, msec);
  String name = userId.substr(0, 8);
  for (int part : {year, day, month, hour, minute, second}) name += TwoDigits(part);
  return name;
}

void SetField(TvqTable& table, const char16_t* name, const Variant& value) {
  table.vqFieldByName(name)->SetAsVariant(value);
}

// Copies one item into the current line, which the caller has put in Insert and posts afterwards.
// A new field of TSampleItem reaches the database only when it is added here.
void FillLine(TvqTable& lines, int32_t headId, const TSampleItem& item) {
  SetField(lines, u"SampleRecordId", Variant::Integer(headId));
  SetField(lines, u"MemberType", Variant::Integer(item.NumberType));
  // Stored without leading blanks. MakeCRMSample trims the same way when it looks for an existing
  // line, and the two must stay alike or a member would no longer be found and would be added
  // again.
  SetField(lines, u"Member", Variant::Str(TrimLeftChar(item.Number, u' ')));
  SetField(lines, u"TurnOver", Variant::Double(item.TurnOver));
  SetField(lines, u"CalcAmount", Variant::Double(item.CalcAmount));
  SetField(lines, u"Customer", Variant::Str(item.Customer));
  SetField(lines, u"Fund", Variant::Str(item.Fund));
  SetField(lines, u"Grant", Variant::Str(item.Grant));
  SetField(lines, u"GrantAmount", Variant::Double(item.GrantAmount));
  SetField(lines, u"TaxAmount", Variant::Double(item.TaxAmount));
  SetField(lines, u"PersonalAllowanceAmount", Variant::Double(item.PersonalAllowanceAmount));
  SetField(lines, u"UnusedPersonalAllowanceAmount",
           Variant::Double(item.UnusedPersonalAllowanceAmount));
  SetField(lines, u"PaymentAmount", Variant::Double(item.PaymentAmount));
  // The date is an integer in the item and is handed to the field as an unsigned value; DateFrom
  // and DateTo below are treated the same way.
  SetField(lines, u"ActualPaymentDate", Variant::UInt32(static_cast<uint32_t>(item.ActualPaymentDate)));
  SetField(lines, u"ApplicationNumber", Variant::Integer(item.ApplicationNumber));
  SetField(lines, u"CommentIsEmail", Variant::Boolean(item.CommentIsEmail));
  SetField(lines, u"Comment", Variant::Str(item.Comment));
  SetField(lines, u"DateFrom", Variant::UInt32(static_cast<uint32_t>(item.DateFrom)));
  SetField(lines, u"DateTo", Variant::UInt32(static_cast<uint32_t>(item.DateTo)));
  SetField(lines, u"AdvancePaid", Variant::Double(item.AdvancePaid));
  SetField(lines, u"MembershipFee", Variant::Double(item.MembershipFee));
  SetField(lines, u"LinkType", Variant::Integer(static_cast<int32_t>(item.LinkType)));
  SetField(lines, u"LinkNumber", Variant::Str(item.LinkNumber));
}

// Deletes every row of the key's range in one transaction of the table's database.
void DeleteRange(TvqTable& table, TvqDatabase& database, int32_t indexNumber,
                 const std::vector<Variant>& key) {
  // The scope object is made before the index and range are changed, so both changes fall within
  // its lifetime. DeleteCRAttribute calls this from inside a transaction of its own on the same
  // database.
  RunInTransaction(database, [&] {
    const RangeScope range(table);
    table.SetIndexNumber(indexNumber);
    table.SetRange(key);
    // Starts again from the first row after each delete, because the deleted row drops out of the
    // range and the following one takes its place. Stepping on with Next could pass over rows. The
    // loop ends when the range is empty, which also covers a key without rows.
    for (table.First(); !table.Eof() && !table.IsEmpty(); table.First()) table.Delete();
  });
}

// The company's own table object when yourDatabase is this one, else a private one of the same
// class opened on yourDatabase and freed on every way out.
template <class Table>
void DeleteRangeOn(TvqDefaultDatabase& db, TvqTable& (*ownTable)(TvqDefaultDatabase&),
                   TvqDatabase& yourDatabase, int32_t indexNumber, const std::vector<Variant>& key) {
  // Compares the objects themselves, not names or paths. The transaction is opened on yourDatabase
  // in both branches, so it always belongs to the database whose rows are deleted.
  if (&yourDatabase == &db) {
    DeleteRange(ownTable(db), yourDatabase, indexNumber, key);
    return;
  }
  auto table = std::make_unique<Table>();
  table->SetDatabase(&yourDatabase);
  table->Open();
  DeleteRange(*table, yourDatabase, indexNumber, key);
}

// The position in the array is the input type, so 0 gives ValueString and 2 gives ValueDouble;
// reordering the names would send values to other fields. There is no range check here: both
// callers run CRAttributePossibleValueIndex first, which raises for a type outside 0..3.
const char16_t* ValueFieldName(int32_t crAttributeInputType) {
  static constexpr const char16_t* kFields[] = {u"ValueString", u"ValueLongInt", u"ValueDouble",
                                                u"ValueDate"};
  return kFields[crAttributeInputType];
}

}  // namespace

int32_t TvqDefaultDatabase::MakeCRMSample(const TSampleCollection* sampleCollection) {
  if (sampleCollection == nullptr || sampleCollection->Count() == 0) return 0;
  TvqTable& heads = tables::CRSampleHeadTable(*this);
  TvqTable& lines = tables::CRSampleLineTable(*this);
  // Head and lines are written in one transaction, and the callback's result, the head's RecordId,
  // is passed on as the method's own.
  return RunInTransaction(*this, [&] {
    const bool existed =
        lookups::FindExact(heads, 1, {Variant::Str(sampleCollection->SampleName)});
    // A sample found by name is reused: its description is overwritten, its present lines stay,
    // and the collection's items are added to them.
    existed ? heads.Edit() : heads.Insert();
    const String name = sampleCollection->SampleName.empty()
                            ? GeneratedSampleName(UserId, Now())
                            : sampleCollection->SampleName;
    SetField(heads, u"Sample", Variant::Str(name));
    SetField(heads, u"Description", Variant::Str(sampleCollection->SampleDescription));
    heads.Post();
    // Available once the head is posted; every line below stores it as SampleRecordId.
    const int32_t headId = lookups::FieldInteger(heads, u"RecordId");
    for (int i = 0; i < sampleCollection->Count(); ++i) {
      const TSampleItem& item = sampleCollection->GetSampleItem(i);
      // Only a sample that was there before is searched for the member. A line with the same
      // number type and number is left as it is, amounts included. An item of type 1 with number "
      // 1001" therefore matches a stored "1001" and is skipped.
      if (existed && lookups::FindExact(lines, kLinesByMember,
                                        {Variant::Integer(headId), Variant::Integer(item.NumberType),
                                         Variant::Str(TrimLeftChar(item.Number, u' '))})) {
        continue;
      }
      lines.Insert();
      FillLine(lines, headId, item);
      lines.Post();
    }
    return headId;
  });
}

void TvqDefaultDatabase::CreateSampleLog(const TSampleCollection& sampleCollection, bool isEMail,
                                         const String& detail) {
  const TDateTime stamp = Now();
  TvqTable& log = tables::GeActionLoggTable(*this);
  for (int i = 0; i < sampleCollection.Count(); ++i) {
    const TSampleItem& item = sampleCollection.GetSampleItem(i);
    // Stays 0 when the item's type is not handled or its party does not exist, and such an item is
    // passed over below.
    int32_t recordId = 0;
    if (item.NumberType == kProspectNumberType) {
      // The existence check also positions the prospect table, and the RecordId is read from that
      // current row. The customer branch works the same way, so no other lookup on the table may
      // come between the two steps.
      if (CRProspectExists(item.Number, false)) {
        recordId = lookups::FieldInteger(tables::CRProspectTable(*this), u"RecordId");
      }
    } else if (item.NumberType == kCustomerNumberTypes[0] ||
               item.NumberType == kCustomerNumberTypes[1]) {
      if (CustomerExists(item.Number, false)) {
        recordId = lookups::FieldInteger(tables::ARCustomerTable(*this), u"RecordId");
      }
    }
    if (recordId == 0) continue;
    log.Insert();
    SetField(log, u"LinkType", Variant::Integer(TTableGeActionLogg::kCustomerLink));
    SetField(log, u"LinkId", Variant::Integer(recordId));
    SetField(log, u"LinkLineId", Variant::Integer(0));
    log.vqFieldByName(u"ActionDate")->SetAsDateTime(stamp);
    SetField(log, u"ActionType", Variant::Integer(isEMail ? kActionEmailed : kActionSent));
    SetField(log, u"User", Variant::Str(UserId));
    SetField(log, u"Detail", Variant::Str(detail));
    log.Post();
  }
}

// Removes the party from every sample, since the index used starts with the member type and not
// with the sample. The member is to be given without leading blanks, as FillLine stores it.
void TvqDefaultDatabase::DeleteCRSampleLine(int32_t memberType, const String& member,
                                            TvqDatabase& yourDatabase) {
  DeleteRangeOn<TTableCRSampleLine>(*this, tables::CRSampleLineTable, yourDatabase, kLinesOfParty,
                                    {Variant::Integer(memberType), Variant::Str(member)});
}

// Removes the party's links to all attributes; the attributes themselves and their possible values
// stay.
void TvqDefaultDatabase::DeleteCRAttributeLink(int32_t crmLinkType, const String& crmNumber,
                                               TvqDatabase& yourDatabase) {
  DeleteRangeOn<TTableCRAttributeLink>(*this, tables::CRAttributeLinkTable, yourDatabase,
                                       kAttributeLinksOfParty,
                                       {Variant::Integer(crmLinkType), Variant::Str(crmNumber)});
}

void TvqDefaultDatabase::DeleteCRAttribute(int32_t recordId) {
  TvqTable& heads = tables::CRAttributeHeadTable(*this);
  RunInTransaction(*this, [&] {
    // Without a head nothing is deleted, not even links or values that carry this id.
    if (!lookups::FindExact(heads, 0, {Variant::Integer(recordId)})) return;
    const std::vector<Variant> key{Variant::Integer(recordId)};
    // Links and possible values go before the head they refer to. Both deletes work on other
    // tables, so the head table still stands on the row found above when Delete is called. The
    // outer transaction holds the three steps together.
    DeleteRange(tables::CRAttributeLinkTable(*this), *this, kAttributeLinksOfHead, key);
    DeleteRange(tables::CRAttributePossibleValueTable(*this), *this, kValuesOfHead, key);
    heads.Delete();
  });
}

// Only sets the field: the caller puts the row in Insert or Edit beforehand and posts it
// afterwards.
void TvqDefaultDatabase::CRAttributePossibleValueSetValue(TvqTable& table,
                                                          int32_t crAttributeInputType,
                                                          const Variant& value) {
  CRAttributePossibleValueIndex(crAttributeInputType);  // raises for an unknown type
  table.vqFieldByName(ValueFieldName(crAttributeInputType))->SetAsVariant(value);
}

Variant TvqDefaultDatabase::CRAttributePossibleValueGetValue(TvqTable& table,
                                                             int32_t crAttributeInputType) {
  // Called only for its check, which keeps an unknown type from reaching the field name array.
  CRAttributePossibleValueIndex(crAttributeInputType);
  return table.vqFieldByName(ValueFieldName(crAttributeInputType))->GetAsVariant();
}

}  // namespace brennic
