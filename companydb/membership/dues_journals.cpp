// Dues journals: employers remit union dues in journals whose lines name the member by national
// id; members missing on file are made from the national registry. Journal heads and lines come
// open and posted, the posted ones in files of their own under the same definitions.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/period_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/or_records.h"
#include "tables/ar/customer_table.h"
#include "tables/ar/generated/least_tables.h"
#include "tables/ar/workplace_tables.h"
#include "tables/or/generated/least_tables.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/posted_journal_tables.h"
#include "tables/or/member_table.h"

namespace brennic {
namespace {

using lookups::FieldBoolean;
using lookups::FieldDate;
using lookups::FieldInteger;
using lookups::FieldText;

// The class of the member rows (registry row 10569).
using MemberTable = TTableORMember;

// PERSISTENT: index numbers of the journal tables and the member rows.
constexpr int32_t kHeadById = 0;
constexpr int32_t kHeadByCustomerWorkplaceCompanyDate = 13;
constexpr int32_t kHeadByCustomerDate = 19;
constexpr int32_t kLineByMemberDate = 7;
constexpr int32_t kMemberByNumber = 1;
// PERSISTENT: member kinds (RecType) and the values a journal member is made with.
constexpr int32_t kMemberKind = 1, kJournalMemberKind = 2;
constexpr int32_t kUnknownGender = 3;
// PERSISTENT: settings.
constexpr int32_t kCreateMembersInactive = 24733;
constexpr int32_t kSpecialVoucherNumber = 24886;

TTableORJournalHead& OpenHeads(TvqDefaultDatabase& database) {
  return dynamic_cast<TTableORJournalHead&>(tables::ORJournalHeadTable(database));
}

TTableORPostedJournalHead& PostedHeads(TvqDefaultDatabase& database) {
  return dynamic_cast<TTableORPostedJournalHead&>(tables::ORPostedJournalHeadTable(database));
}

// The table stands on the last row at or before the key; false when there is none.
bool AtOrBefore(TvqTable& table, int32_t index, const std::vector<Variant>& key) {
  table.SetIndexNumber(index);
  table.FindNearest(key, false);
  return !table.IsEmpty();
}

// The heads keep their customer and workplace numbers right-justified: compared without the
// leading blanks on either side.
bool SameText(const TvqTable& table, const String& field, const String& value) {
  return CompareTextIcelandic(TrimLeftChar(FieldText(table, field), u' '),
                              TrimLeftChar(value, u' ')) == 0;
}

template <class Heads>
ORJournalHeadObject* HeadById(Heads& heads, int32_t recordId) {
  heads.SetIndexNumber(kHeadById);
  return heads.Findkey({Variant::Integer(recordId)}) ? heads.Obj() : nullptr;
}

// The member's line with the latest DateFrom in the table; null when the member has none.
ORJournalLineObject* LatestLineOf(TvqTable& lines, const String& member) {
  auto* bound = dynamic_cast<TBoundTable<ORJournalLineObject>*>(&lines);
  if (bound == nullptr) throw Exception(u"ORLastJournalLine: not a dues-journal line table");
  lines.SetIndexNumber(kLineByMemberDate);
  lines.SetRange({Variant::Str(member)}, {Variant::Str(member)});
  RestoreOnExit cancel([&lines] { lines.CancelRange(); });
  lines.Last();
  if (lines.Eof() && lines.Bof()) return nullptr;
  ORJournalLineObject* line = bound->Obj();
  // Through the field: the stored number is right-justified, the number given may not be.
  if (line->Supporter()->Compare(Variant::Str(member)) != 0) return nullptr;
  return line;
}

// A new member row's kind and blocking, then its number, name and what the registry holds.
void FillJournalMember(TvqDefaultDatabase& database, TvqTable& members, const String& number) {
  members.vqFieldByName(u"RecType")->SetAsInteger(kJournalMemberKind);
  members.vqFieldByName(u"Blocked")->SetAsBoolean(
      database.GetGeCtrlNumber(kCreateMembersInactive) != 0);
  if (!database.NationNumberExists(TrimLeftChar(number, u' '), false)) {
    members.vqFieldByName(u"Number")->SetAsString(number);
    members.vqFieldByName(u"Gender")->SetAsInteger(kUnknownGender);
    members.vqFieldByName(u"Name")->SetAsString(
        FormatCatalogMessage(u"Finnst ekki í þjóðskrá", {}, 3023307));
    return;
  }
  const TvqTable& nation = tables::NationTable(database);
  for (const auto& [to, from] : {std::pair{u"Number", u"PersIdNumber"},
                                 {u"Name", u"Name"},
                                 {u"Address1", u"Address"},
                                 {u"ZipCode", u"Zipcode"},
                                 {u"CountryCode", u"Citizenship"},
                                 {u"VATNumber", u"VATNumber"}}) {
    members.vqFieldByName(to)->SetAsString(FieldText(nation, from));
  }
  // The registry keeps the gender as text.
  members.vqFieldByName(u"Gender")->SetAsInteger(StrToIntDef(Trim(FieldText(nation, u"Gender")), 0));
}

// Inserts a copy of the record object's fields by name, without its fixed fields, and posts.
void InsertCopy(TvqTable& table, const TvqFieldList& values) {
  table.Insert();
  table.AssignFromFieldList(values);
  table.ClearFixedFieldsBeforeInsert(false, false);
  table.Post();
}

String PeriodMessage(const char16_t* text, int32_t id, uint32_t date, const String& company) {
  return FormatCatalogMessage(text, {FromAnsi(DateRecToStr(date)), company}, id);
}

bool PeriodOpen(const TvqTable& periods) {
  return !FieldBoolean(periods, u"PeriodClosed") && !FieldBoolean(periods, u"ORJournalPeriodClosed");
}

}  // namespace

void TvqDefaultDatabase::ORCreateMemberFromJournal(const String& number) {
  TransactionScope transaction(*this);
  const auto members = Factory<MemberTable>();
  members->SetIndexNumber(kMemberByNumber);
  if (members->Findkey({Variant::Str(number)})) {
    TvqField* kind = members->vqFieldByName(u"RecType");
    if (kind->GetAsInteger() != kMemberKind && kind->GetAsInteger() != kJournalMemberKind) {
      members->Edit();
      kind->SetAsInteger(kMemberKind);
      members->Post();
    }
  } else {
    members->Insert();
    FillJournalMember(*this, *members, number);
    members->Post();
  }
  transaction.Commit();
}

void TvqDefaultDatabase::ORCreateCustomerForJournal(ARCustomerObject& arCustObj,
                                                    ARWorkPlaceObject* arWorkPlace) {
  TransactionScope transaction(*this);
  const String customer = arCustObj.Number()->GetAsString();
  if (!CustomerExists(customer, false)) InsertCopy(*Factory<TTableARCustomer>(), arCustObj);
  if (arWorkPlace != nullptr) {
    const String number = arWorkPlace->Number()->GetAsString();
    if (CompareTextIcelandic(TrimLeftChar(number, u' '), TrimLeftChar(customer, u' ')) != 0 &&
        !ARWorkplaceExists(arWorkPlace->Customer()->GetAsString(), number, false)) {
      InsertCopy(*Factory<TTableARWorkPlace>(), *arWorkPlace);
    }
  }
  transaction.Commit();
}

bool TvqDefaultDatabase::ORMemberValidInOrJournal(const String& member, bool isPostedTable) {
  if (ORMemberExists(member, false)) return true;
  if (isPostedTable) return false;
  const String trimmed = Trim(member);
  return NationNumberExists(trimmed, false) || IsValidIdNumber(ToAnsi(trimmed));
}

String TvqDefaultDatabase::ORCheckBookingDateAndVoucher(int32_t bookingDate, const String& voucher,
                                                        int32_t voucherTypeKey,
                                                        int32_t /*voucherStringKey*/) {
  if (bookingDate == 0) {
    return FormatCatalogMessage(u"Gefa þarf upp bókunardagsetningu.", {}, 3022708);
  }
  if (voucher.empty()) return FormatCatalogMessage(u"Fylla þarf út fylgiskjal", {}, 3022709);
  if (GetGeCtrlNumber(voucherTypeKey) != 0 && (voucher.back() < u'0' || voucher.back() > u'9')) {
    return FormatCatalogMessage(u"Fylgiskjal þarf að enda á a.m.k. einum tölustaf.", {}, 3022710);
  }
  const auto date = static_cast<uint32_t>(bookingDate);
  const String dateText = FromAnsi(DateRecToStr(date));
  const int32_t period = AccountPeriodIdForDate(date, false);
  if (period == 0) {
    return FormatCatalogMessage(u"Bókhaldtímabil fyrir uppgefna dagsetningu %s er ekki.",
                                {dateText}, 3022711);
  }
  if (AccountPeriodClosed(date)) {
    return FormatCatalogMessage(u"Bókhaldtímabil fyrir uppgefna dagsetningu %s er lokað.",
                                {dateText}, 3022712);
  }
  if (VoucherExistsInAccountPeriod(IntToStr(period), voucher)) {
    return FormatCatalogMessage(u"Þegar er til sama fylgiskjal á bókhaldtímabili %s.",
                                {IntToStr(period)}, 3022713);
  }
  return String();
}

int32_t TvqDefaultDatabase::ORJournalDateForJournalBooking(int32_t journalDate) {
  const auto date = static_cast<uint32_t>(journalDate);
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  if (!periods::SearchDate(periods, date)) {
    throw Exception(PeriodMessage(u"Finn ekki bókhaldstímabil fyrir dagsetningu %s - fyrirtæki %s",
                                  3024810, date, Company()));
  }
  if (PeriodOpen(periods)) return journalDate;
  for (periods.Next(); !periods.Eof(); periods.Next()) {
    if (PeriodOpen(periods)) return static_cast<int32_t>(periods::FromDateOf(periods));
  }
  throw Exception(
      PeriodMessage(u"Bókhaldstímabil fyrir dagsetningu %s - fyrirtæki %s er ekki til eða lokað!",
                    3024811, date, Company()));
}

// When both lines start on the same date the open one is the answer.
ORJournalLineObject* TvqDefaultDatabase::ORLastJournalLine(const String& member) {
  ORJournalLineObject* open = LatestLineOf(tables::ORJournalLineTable(*this), member);
  ORJournalLineObject* posted = LatestLineOf(tables::ORPostedJournalLineTable(*this), member);
  if (posted == nullptr) return open;
  if (open != nullptr && open->DateFrom()->GetAsInteger() >= posted->DateFrom()->GetAsInteger()) {
    return open;
  }
  // Marks the line as posted for the caller; the table is in browse state, nothing is written.
  posted->LineType()->SetAsInteger(1);
  return posted;
}

ORJournalHeadObject* TvqDefaultDatabase::ORLastJournalForMember(const String& member) {
  ORJournalLineObject* line = ORLastJournalLine(member);
  if (line == nullptr) return nullptr;
  const int32_t headId = line->HeadId()->GetAsInteger();
  if (line->LineType()->GetAsInteger() == 1) return HeadById(PostedHeads(*this), headId);
  return HeadById(OpenHeads(*this), headId);
}

// The posted head wins only when it is dated later than the open one.
ORJournalHeadObject* TvqDefaultDatabase::ORLastJournalForCustomer(const String& customer) {
  const std::vector<Variant> key{Variant::Str(customer), Variant::UInt32(UtcTodayRec())};
  TTableORJournalHead& open = OpenHeads(*this);
  ORJournalHeadObject* candidate = nullptr;
  if (AtOrBefore(open, kHeadByCustomerDate, key) && SameText(open, u"Customer", customer)) {
    candidate = open.Obj();
  }
  TTableORPostedJournalHead& posted = PostedHeads(*this);
  if (!AtOrBefore(posted, kHeadByCustomerDate, key) || !SameText(posted, u"Customer", customer)) {
    return candidate;
  }
  if (candidate != nullptr &&
      FieldDate(open, u"JournalDate") >= FieldDate(posted, u"JournalDate")) {
    return candidate;
  }
  return posted.Obj();
}

ORJournalHeadObject* TvqDefaultDatabase::ORLastCreatedJournal() {
  TTableORJournalHead& open = OpenHeads(*this);
  open.SetIndexNumber(kHeadById);
  open.Last();
  if (!open.IsEmpty()) return open.Obj();
  TTableORPostedJournalHead& posted = PostedHeads(*this);
  posted.SetIndexNumber(kHeadById);
  posted.Last();
  return posted.IsEmpty() ? nullptr : posted.Obj();
}

bool TvqDefaultDatabase::ORJournalLineForPeriod(const String& member, int32_t dateFrom,
                                                int32_t dateTo) {
  TvqTable& lines = tables::ORPostedJournalLineTable(*this);
  lines.SetIndexNumber(kLineByMemberDate);
  lines.SetRange({Variant::Str(member), Variant::Integer(dateFrom)},
                 {Variant::Str(member), Variant::Integer(dateTo)});
  RestoreOnExit cancel([&lines] { lines.CancelRange(); });
  lines.First();
  return !lines.Eof();
}

int32_t TvqDefaultDatabase::OrHasOlderJournalALike(const String& customer,
                                                   const String& workplaceId,
                                                   const String& membershipCompany, int32_t date) {
  TvqTable& posted = PostedHeads(*this);
  if (!AtOrBefore(posted, kHeadByCustomerWorkplaceCompanyDate,
                  {Variant::Str(customer), Variant::Str(workplaceId),
                   Variant::Str(membershipCompany), Variant::Integer(date)})) {
    return 0;
  }
  if (!SameText(posted, u"Customer", customer) || !SameText(posted, u"WorkplaceId", workplaceId) ||
      !SameText(posted, u"MembershipCompany", membershipCompany)) {
    return 0;
  }
  return FieldInteger(posted, u"RecordId");
}

// The posted line's own membership company, else its posted head's.
String TvqDefaultDatabase::GetORMembershipCompanyFromJournal(const String& member,
                                                             int32_t applicationDate) {
  TvqTable& lines = tables::ORPostedJournalLineTable(*this);
  if (!AtOrBefore(lines, kLineByMemberDate,
                  {Variant::Str(member), Variant::Integer(applicationDate)}) ||
      TrimLeftChar(FieldText(lines, u"Supporter"), u' ') != TrimLeftChar(member, u' ')) {
    return String();
  }
  // The line's own membership company is MervikMembershipCompany in the line's definition.
  const String own = FieldText(lines, u"MervikMembershipCompany");
  if (!own.empty()) return own;
  TTableORPostedJournalHead& heads = PostedHeads(*this);
  ORJournalHeadObject* head = HeadById(heads, FieldInteger(lines, u"HeadId"));
  return head == nullptr ? String() : head->MembershipCompany()->GetAsString();
}

// Read, stepped and written under the row's waiting lock; a counter that would outgrow its
// ten characters raises with nothing stored.
String TvqDefaultDatabase::ORNextSpecialVoucherNumber() {
  return NextSpecialVoucherNumber(kSpecialVoucherNumber, true);
}

}  // namespace brennic
